#pragma once

#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace engine {

class Camera;

/// The base of all that is drawn. It is drawn while it is active and enabled; the hooks are all the subclass's own.
///
/// A frame is: each camera by rising depth, with the renderers that it sees in their order; then the renderers on the
/// screen, by order alone. So a canvas is one renderer that draws its elements itself. To lie above all cameras it
/// answers `IsOnScreen`; to lie among one camera's sprites it stands in the world and answers `IsShownBy`.
class Renderer : public Sorted {
 public:
  /// Bounds that are never culled.
  static constexpr Rect kEverywhere{Vec2(-1e9f), Vec2(1e9f)};

  /// Declares `sortingLayer`, `order`, `color` and `additive`. Call it after declaring the subclass's first field.
  void Describe(Fields& fields) override;

  /// The upright rectangle around what it draws, in the world. It must hold all of it: what lies outside a camera's
  /// view, or under an opaque picture drawn after it, is not drawn.
  virtual Rect Bounds() const = 0;
  /// Submits what it shows. A headless run seldom draws, and a frame may draw it twice or leave it out, so nothing
  /// that the game can notice may happen here.
  virtual void Draw(DrawList& list) = 0;
  /// Whether it is drawn above all cameras, with screen points in place of world units.
  virtual bool IsOnScreen() const { return false; }
  /// Whether that camera draws it; as a rule, when the camera's mask has its object's layer.
  virtual bool IsShownBy(const Camera& camera) const;
  /// Whether it draws the other renderers on and below its object itself, as a canvas does.
  virtual bool DrawsThoseBelow() const { return false; }
  /// Whether it takes a place in the order even below such a renderer.
  virtual bool SortsByItself() const { return false; }

  /// Tints all that it draws; `Draw` need not apply it.
  Color GetColor() const { return _paint.tint; }
  void SetColor(Color color) { _paint.tint = color; }
  void SetAlpha(float alpha) { _paint.tint.a = alpha; }
  const Paint& GetPaint() const { return _paint; }

  /// Whether it is active, enabled and within some camera's view.
  bool IsVisible() const;
  /// Raised at drawing time, in a headless run too, with true when it became visible and false when it ceased to be.
  Event<bool>& OnVisibilityChanged();

  /// Raises those events.
  static void ReportVisibility();

 protected:
  /// The upright rectangle around the points.
  static Rect BoundsOf(std::span<const Vec2> points);

 private:
  Paint _paint;
  Event<bool> _onVisibilityChanged;
  bool _watched = false;
  bool _wasVisible = false;
};

}  // namespace engine
