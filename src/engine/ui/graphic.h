#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A renderer that fills its object's rectangle on a canvas. Its colour is the renderer's: `GetColor` and `SetColor`.
class Graphic : public Renderer {
 public:
  /// Declares `blocksTaps` and the renderer's fields. Call it after declaring the subclass's first field.
  void Describe(Fields& fields) override;
  Rect Bounds() const override { return GetRect().WorldRect(); }

  /// Its object's rectangle, which is added if there is none.
  RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }
  /// The size that its rectangle has when it is given none.
  virtual std::optional<Vec2> NaturalSize() const { return std::nullopt; }

  /// Whether fingers land on it; otherwise they pass through to what lies behind.
  bool BlocksTaps() const { return _blocksTaps; }
  void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }
  /// A second tint, by which a control shows its state and leaves the colour alone.
  Color StateTint() const { return _stateTint; }
  void SetStateTint(Color tint) { _stateTint = tint; }

 protected:
  explicit Graphic(bool blocksTaps) : _blocksTaps(blocksTaps) {}

 private:
  void Awake() override { GetRect(); }

  bool _blocksTaps;
  Color _stateTint;
};

}  // namespace engine
