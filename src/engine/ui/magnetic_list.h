#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/control.h"
#include "engine/ui/drag_tracker.h"

namespace engine {

/// A strip of elements, its object's children, that a finger swipes sideways. It always comes to rest with one of them,
/// the selected one, in its middle; a tap on an element selects it.
class MagneticList final : public Control, public PointerDragListener {
 public:
  /// Whether the elements lie on a straight line, or along the top of a circle (the bottom, with a negative radius).
  enum class LayoutMode { Linear, Circular };

  void Describe(Fields& fields) override;

  /// The element that is in the middle, or that the list is on its way to.
  int SelectedIndex() const { return Wrapped(_goal); }
  /// Empty when there are no elements.
  Ref<Object> Selected() const;
  /// Raised with the selected element when it has changed, and after every tap even when it has not.
  ActionList<Ref<Object>>& OnSelectionChange() { return _onSelectionChange; }
  /// Keeps that event back until the list is at rest.
  void SetDelayedSelectionChange(bool delayed) { _delayed = delayed; }
  bool IsAtRest() const { return !_drag.IsDragging() && _offset == static_cast<float>(_goal); }

  /// Glides to an element by the shorter way. An index beyond either end means that end.
  void ScrollTo(int index);
  /// The same at once.
  void JumpTo(int index);
  void ScrollBack() { Aim(_goal - 1); }
  void ScrollForward() { Aim(_goal + 1); }

  void SetLayoutMode(LayoutMode mode);
  /// Whether the first element follows the last.
  void SetEndless(bool endless);
  /// How briskly it glides: it is nearly there after 2 / `speed` seconds.
  void SetTransitionSpeed(float speed) { _speed = speed; }

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnTapWithin(const PointerEvent& event) override;

  int Count() const { return GetObject().ChildCount(); }
  int Wrapped(int place) const;
  /// How many places an element lies to the right of the middle.
  float PlacesFromMiddle(int index) const;
  void Aim(int place);
  void Glide(float seconds);
  void Arrange();

  float _spacing = 400;
  LayoutMode _mode = LayoutMode::Linear;
  float _radius = 3000;
  bool _endless = false;
  float _speed = 5;
  bool _delayed = false;
  ActionList<Ref<Object>> _onSelectionChange;

  // Both count in elements, and in an endless list run on past its ends.
  int _goal = 0;
  float _offset = 0;
  float _velocity = 0;

  DragTracker _drag;
  int _dragStart = 0;
  int _arrangedCount = 0;
  bool _reportDue = false;
};

}  // namespace engine
