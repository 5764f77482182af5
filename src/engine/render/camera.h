#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Shows the world around its object on the whole screen, without perspective.
class Camera final : public Component {
 public:
  /// The first running camera whose object is tagged "MainCamera", or else the first running one. May be empty.
  static Ref<Camera> Main();
  /// The running cameras in the order they draw.
  static std::vector<Ref<Camera>> All();

  void Describe(Fields& fields) override;

  /// Half the height that it sees, in world units.
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }
  /// Width over height.
  float Aspect() const;
  /// The colour behind all that it shows. With a clear one, it draws over the cameras before it.
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }
  /// A camera of greater depth draws later.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  /// One bit for each object layer that it shows.
  uint32_t LayerMask() const;
  bool ShowsLayer(int layer) const { return (LayerMask() >> layer) & 1; }

  /// The upright rectangle around what it sees.
  Rect View() const;
  /// Maps the world to screen points.
  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }
  Vec2 ScreenToWorld(Vec2 point) const;
  /// The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;

 private:
  void Validate() const override;
  void Awake() override;
  Affine FromScreen() const;

  float _size = 5;
  Color _background = Color::Hex(0x92dafb);
  float _depth = 0;
  std::optional<std::vector<int>> _layers;
};

}  // namespace engine
