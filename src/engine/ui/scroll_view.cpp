/*
 * Scrolls a content rectangle by moving its anchored position, first by drag events and then, once
 * the finger is up, by a fling that slows and springs back at the ends. How far it is scrolled is
 * not stored: it is worked out afresh from the two rectangles whenever it is needed. Only the
 * velocity and the drag tracker carry motion from frame to frame.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// Turns a move of the content into travel, which counts leftwards and upwards, and back.
constexpr Vec2 kTravelSign{-1, 1};
/// How much of a drag beyond an end the content follows.
constexpr float kGive = 0.35f;
/// Rates, a second, at which a fling slows within the ends and beyond them, and at which the content returns.
constexpr float kFriction = 2.5f;
constexpr float kEndFriction = 30;
constexpr float kReturn = 14;
/// Units, and units a second, that are too few to see.
constexpr float kNear = 0.5f;
constexpr float kSlow = 5;

}  // namespace

ScrollView::ScrollView(Ref<RectTransform> content, Direction direction) : _content(content), _direction(direction) {}

void ScrollView::Describe(Fields& fields) {
  fields.Required("content", _content);
  fields.Optional("direction", _direction);
  fields.Optional("bar", _bar);
  fields.Optional("handle", _handle);
  Control::Describe(fields);
}

Vec2 ScrollView::Scrolled() const {
  return {InverseLerp(0, Overhang().x, Travel().x), InverseLerp(0, Overhang().y, Travel().y)};
}

void ScrollView::SetScrolled(Vec2 share) {
  _velocity = Vec2(0);
  // With an overhang of 200, a travel of 50 and a share of 0.5, the content moves by 100 - 50 =
  // 50.
  MoveContent((glm::clamp(share, 0.f, 1.f) * Overhang() - Travel()) * kTravelSign);
}

void ScrollView::SetBar(Ref<RectTransform> bar, Ref<RectTransform> handle) {
  _bar = bar;
  _handle = handle;
}

void ScrollView::OnDisable() {
  _drag.Cancel();
  _velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
  if (!_content) return;
  if (_drag.IsDragging()) {
    _drag.Measure(Time::Delta(Clock::Real));
  } else {
    Coast(Time::Delta(Clock::Real));
  }
  ShowBar();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (IsInteractable() && _content) _drag.Begin(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_drag.IsDragging()) return;
  Vec2 move = _drag.Move(event, GetObject());
  for (const int axis : {0, 1}) {
    // A move against the way back leads further out: past an end, 10 units of drag shift the
    // content by 3.5. Within the ends the product is 0 and the move stays whole.
    if (WayBack()[axis] * move[axis] < 0) move[axis] *= kGive;
  }
  MoveContent(move);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_drag.End(event)) _velocity = _drag.Velocity();
}

void ScrollView::OnTapWithin(const PointerEvent&) { _velocity = Vec2(0); }

Rect ScrollView::ContentRect() const {
  const Rect own = _content->LocalRect();
  const Object& content = _content->GetObject();
  return Affine::Of(content.LocalPosition(), 0, content.LocalScale()).Bounds(own);
}

Vec2 ScrollView::Overhang() const { return glm::max(ContentRect().Size() - GetRect().Size(), 0.f); }

Vec2 ScrollView::Travel() const {
  const Rect view = GetRect().LocalRect();
  const Rect content = ContentRect();
  return {view.min.x - content.min.x, content.max.y - view.max.y};
}

Vec2 ScrollView::WayBack() const {
  const Vec2 travel = Travel();
  // An overhang of 100 and a travel of 120 give -20: 20 down on y, or 20 to the right on x.
  return (glm::clamp(travel, Vec2(0), Overhang()) - travel) * kTravelSign;
}

void ScrollView::MoveContent(Vec2 move) {
  if (_direction == Direction::Vertical) move.x = 0;
  if (_direction == Direction::Horizontal) move.y = 0;
  if (move != Vec2(0)) _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
}

void ScrollView::Coast(float seconds) {
  Vec2 back = WayBack();
  for (const int axis : {0, 1}) {
    // The exponential makes the slowing depend on the time passed, not on the number of frames.
    _velocity[axis] *= std::exp(-(back[axis] == 0 ? kFriction : kEndFriction) * seconds);
    if (std::abs(_velocity[axis]) < kSlow) _velocity[axis] = 0;
    // A gap of kNear or less is closed whole, so that the return ends instead of creeping on.
    if (std::abs(back[axis]) > kNear) back[axis] *= 1 - std::exp(-kReturn * seconds);
  }
  MoveContent(back + _velocity * seconds);
}

void ScrollView::ShowBar() {
  if (!_bar || !_handle) return;
  const int axis = _direction == Direction::Horizontal ? 0 : 1;
  const bool needed = Overhang()[axis] > 0;
  if (_bar->GetObject().IsActiveSelf() != needed) _bar->GetObject().SetActive(needed);
  if (!needed) return;

  const float seen = GetRect().Size()[axis] / ContentRect().Size()[axis];
  Anchors anchors = Anchors::Fill();
  // Anchors count upwards, so y is flipped: a view of 100 on content of 400 gives a handle from
  // 0.75 to 1 at the top.
  anchors.min[axis] = (axis == 0 ? Scrolled().x : 1 - Scrolled().y) * (1 - seen);
  anchors.max[axis] = anchors.min[axis] + seen;
  _handle->SetAnchors(anchors);
}

}  // namespace engine
