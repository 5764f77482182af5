#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

/// Where a canvas lies.
enum class CanvasMode {
  /// Over all cameras. Its world positions are screen pixels.
  Overlay,
  /// It fills a camera's view and sorts among that camera's sprites. With no camera it is an overlay.
  Camera,
  /// It stands in the world as its object and its rectangle say.
  World,
};

/// How a canvas that fills the screen chooses its scale.
enum class CanvasScaling {
  /// It is as wide as the reference size (`match` 0), as high (`match` 1), or between the two.
  Match,
  /// The whole reference size is always seen.
  Expand,
  /// One unit is one pixel.
  Pixels,
};

/// The root of a piece of interface. It draws every renderer below it, parents first and siblings in order, and lets
/// fingers land on them. A canvas within another is just a part of that one, unless it overrides the sorting.
class Canvas final : public Renderer {
 public:
  /// What the usual camera sees of the art at 16:9, so that a picture is as large here as in the world.
  static constexpr Vec2 kUsualSize{1778, 1000};

  explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : _mode(mode) {}

  void Describe(Fields& fields) override;
  Rect Bounds() const override { return kEverywhere; }
  void Draw(DrawList& list) override;
  bool IsOnScreen() const override { return !GetCamera(); }
  bool IsShownBy(const Camera& camera) const override;
  bool DrawsThoseBelow() const override { return true; }
  bool SortsByItself() const override { return _overrideSorting || &Root() == this; }

  CanvasMode Mode() const { return Root()._mode; }
  void SetMode(CanvasMode mode);
  /// The camera through which it is seen: its own, or the main one. Empty for an overlay.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);
  void SetScaling(CanvasScaling scaling, Vec2 referenceSize = kUsualSize, float match = 1);
  /// Screen pixels in one of its units, when it fills the screen.
  float ScaleFactor() const;

  /// Whether fingers land on it; otherwise they pass through to what lies behind.
  bool TakesPointerInput() const { return _pointerInput; }
  void SetPointerInput(bool on) { _pointerInput = on; }

  /// Maps its elements' world positions to screen pixels.
  Affine WorldToScreen() const;
  /// The outermost canvas around it, or itself.
  const Canvas& Root() const;

 private:
  friend class LayoutSystem;
  friend class RectTransform;

  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  /// If it fills the screen, poses its object to do so and answers its size.
  std::optional<Vec2> FitToScreen() const;
  void Refit();

  CanvasMode _mode;
  Ref<Camera> _camera;
  CanvasScaling _scaling = CanvasScaling::Match;
  Vec2 _referenceSize = kUsualSize;
  float _match = 1;
  bool _overrideSorting = false;
  bool _pointerInput = true;
};

}  // namespace engine
