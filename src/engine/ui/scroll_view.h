#pragma once

#include "engine/ui/control.h"
#include "engine/ui/drag_tracker.h"

namespace engine {

/// Lets a finger drag and fling a child rectangle that is larger than its own, with some give at the ends.
/// Add a `RectMask` to hide what sticks out.
class ScrollView final : public Control, public PointerDragListener {
 public:
  enum class Direction { Vertical, Horizontal, Both };

  explicit ScrollView(Ref<RectTransform> content = nullptr, Direction direction = Direction::Vertical);
  void Describe(Fields& fields) override;

  Ref<RectTransform> GetContent() const { return _content; }
  /// How far it is scrolled along each axis: 0 at the left and at the top, 1 at the other end.
  Vec2 Scrolled() const;
  void SetScrolled(Vec2 share);
  /// A bar whose handle spans the share of the content that is seen. It is hidden while all is seen.
  void SetBar(Ref<RectTransform> bar, Ref<RectTransform> handle);

 private:
  void OnDisable() override;
  void LateUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnTapWithin(const PointerEvent& event) override;

  /// The content's rectangle in this object's space.
  Rect ContentRect() const;
  /// How much of the content does not fit.
  Vec2 Overhang() const;
  /// How far the content has moved left and up from its start.
  Vec2 Travel() const;
  /// The move that would bring the content back within its ends.
  Vec2 WayBack() const;
  void MoveContent(Vec2 move);
  void Coast(float seconds);
  void ShowBar();

  Ref<RectTransform> _content;
  Direction _direction;
  Ref<RectTransform> _bar;
  Ref<RectTransform> _handle;

  DragTracker _drag;
  Vec2 _velocity{0};
};

}  // namespace engine
