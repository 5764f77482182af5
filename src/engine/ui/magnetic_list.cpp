/*
 * Keeps the strip's place in _offset, counted in elements, and brings it to the whole number in
 * _goal. Drags, taps and scroll calls choose a goal through Aim, which also notes that a change is
 * due for reporting. Update then measures the drag or glides, and raises the event last. Arrange
 * turns _offset into child positions, so it has to run after a change to _offset, _endless or
 * _mode.
 */
#include "engine/ui/magnetic_list.h"

#include <cmath>

#include "engine/ui/pressable.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// A fling carries as far as the finger would have gone in so many seconds, up to so many elements.
constexpr float kFlingSeconds = 0.2f;
// It also bounds the speed at release: 4 elements in 0.2 seconds is 20 elements a second.
constexpr float kLongestFling = 4;
/// A drag of this share of the spacing means "the next one", however slow it is.
constexpr float kNudge = 0.2f;
/// How many elements a list that is not endless can be pulled past its ends.
constexpr float kGive = 0.35f;
/// Seconds of smoothing at a transition speed of 1.
constexpr float kSmoothing = 0.8f;
/// Canvas units, and units a second, that are too few to see.
constexpr float kNear = 1.5f;
constexpr float kSlow = 30;

// Halves round away from zero: 2.5 gives 3 and -0.5 gives -1.
int Nearest(float place) { return static_cast<int>(std::lround(place)); }

}  // namespace

void MagneticList::Describe(Fields& fields) {
  fields.Optional("spacing", _spacing);
  fields.Optional("layout", _mode);
  fields.Optional("radius", _radius);
  fields.Optional("endless", _endless);
  fields.Optional("speed", _speed);
  fields.Optional("selected", _goal);
  fields.Optional("delayedSelectionChange", _delayed);
  fields.Optional("onSelectionChange", _onSelectionChange);
  fields.Action("ScrollTo", this, &MagneticList::ScrollTo);
  fields.Action("ScrollBack", this, &MagneticList::ScrollBack);
  fields.Action("ScrollForward", this, &MagneticList::ScrollForward);
  Control::Describe(fields);
}

void MagneticList::Validate() const {
  // Drag distances are divided by the spacing, the smoothing time by the speed, and the angles in
  // Arrange by the radius, which may be negative but not 0.
  if (_spacing <= 0 || _speed <= 0) throw std::invalid_argument("'spacing' and 'speed' must be above 0");
  if (_radius == 0) throw std::invalid_argument("'radius' must not be 0");
}

Ref<Object> MagneticList::Selected() const { return Count() > 0 ? GetObject().Child(SelectedIndex()) : nullptr; }

void MagneticList::ScrollTo(int index) {
  // The drag goes first, since Update does not glide while one is on.
  _drag.Cancel();
  Aim(Nearest(_offset + PlacesFromMiddle(std::max(std::min(index, Count() - 1), 0))));
}

void MagneticList::JumpTo(int index) {
  ScrollTo(index);
  _offset = static_cast<float>(_goal);
  _velocity = 0;
  Arrange();
}

void MagneticList::SetLayoutMode(LayoutMode mode) {
  _mode = mode;
  Arrange();
}

void MagneticList::SetEndless(bool endless) {
  // Shifts both by the same whole number of rounds, so nothing appears to move. With 5 elements, a
  // goal of 7 and an offset of 6.9 become 2 and 1.9.
  _offset -= static_cast<float>(_goal - SelectedIndex());
  _goal = SelectedIndex();
  _endless = endless;
  Arrange();
}

void MagneticList::OnEnable() {
  _offset = static_cast<float>(_goal);
  Arrange();
}

void MagneticList::OnDisable() {
  _drag.Cancel();
  _velocity = 0;
}

void MagneticList::Update() {
  if (_arrangedCount != Count()) {
    Aim(_goal);
    Arrange();
  }
  if (_drag.IsDragging()) {
    _drag.Measure(Time::Delta(Clock::Real));
  } else if (!IsAtRest()) {
    Glide(Time::Delta(Clock::Real));
  }
  // Comes after the glide, so that a delayed event goes out in the very frame in which the list
  // settles.
  if (_reportDue && (!_delayed || IsAtRest())) {
    _reportDue = false;
    _onSelectionChange.Raise(Selected());
  }
}

void MagneticList::OnBeginDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  _drag.Begin(event);
  // Counts from where the strip is now, not from _goal, so a list caught in mid-glide moves on
  // from what the finger caught.
  _dragStart = Nearest(_offset);
}

void MagneticList::OnDrag(const PointerEvent& event) {
  if (!_drag.IsDragging()) return;
  // A finger going right brings earlier elements in, hence the minus: 100 units at a spacing of
  // 400 take 0.25 off.
  _offset -= _drag.Move(event, GetObject()).x / _spacing;
  if (!_endless) _offset = std::max(std::min(_offset, static_cast<float>(Count() - 1) + kGive), -kGive);
  Aim(Nearest(_offset));
  Arrange();
}

void MagneticList::OnEndDrag(const PointerEvent& event) {
  if (!_drag.End(event)) return;
  const float fling = std::clamp(-_drag.Velocity().x / _spacing * kFlingSeconds, -kLongestFling, kLongestFling);
  const float moved = _offset + fling - static_cast<float>(_dragStart);
  // A move of 0.2 to 1 element becomes a whole one. From element 2, an offset of 2.1 with a fling
  // of 0.15 makes 0.25, which would round back to 2 but goes to 3.
  const bool nudged = std::abs(moved) > kNudge && std::abs(moved) < 1;
  _velocity = fling / kFlingSeconds;
  Aim(_dragStart + Nearest(nudged ? std::copysign(1.f, moved) : moved));
}

void MagneticList::OnTapWithin(const PointerEvent& event) {
  if (!IsInteractable() || !event.touched) return;
  const Ref<Pressable> button = event.touched->GetInParent<Pressable>();
  if (button && !button->IsInteractable()) return;
  for (const Ref<Object>& element : GetObject().Children()) {
    if (!event.touched->IsWithin(*element)) continue;
    ScrollTo(element->SiblingIndex());
    // Set even if Aim found no change, so that a tap on the selected element is reported too.
    _reportDue = true;
  }
}

// The second remainder is for negative places: of 5 elements, -1 gives -1, then 4, and 7 gives 2.
int MagneticList::Wrapped(int place) const { return Count() > 0 ? (place % Count() + Count()) % Count() : 0; }

float MagneticList::PlacesFromMiddle(int index) const {
  const float places = static_cast<float>(index) - _offset;
  // The remainder picks the nearer way round: with 5 elements and an offset of 0, element 4 lies
  // at -1, not at 4.
  return _endless && Count() > 0 ? std::remainder(places, static_cast<float>(Count())) : places;
}

void MagneticList::Aim(int place) {
  if (!_endless) place = std::max(std::min(place, Count() - 1), 0);
  if (Wrapped(place) != SelectedIndex()) _reportDue = true;
  _goal = place;
}

void MagneticList::Glide(float seconds) {
  const auto goal = static_cast<float>(_goal);
  _offset = SmoothDamp(_offset, goal, _velocity, kSmoothing / _speed, seconds);
  // IsAtRest compares exactly, so the last bit is closed by hand. Both limits must hold, or a list
  // passing its goal at speed would stop dead.
  if (std::abs(_offset - goal) * _spacing < kNear && std::abs(_velocity) * _spacing < kSlow) {
    _offset = goal;
    _velocity = 0;
  }
  Arrange();
}

void MagneticList::Arrange() {
  _arrangedCount = Count();
  const Vec2 middle = GetRect().LocalRect().Centre();
  for (int i = 0; i < Count(); ++i) {
    const float along = PlacesFromMiddle(i) * _spacing;
    // However long the list, it stops at the circle's side and never comes round into view again.
    const float angle = std::clamp(along / _radius, -kPi / 2, kPi / 2);
    // The middle element stays at zero and the others drop away: at 400 along a radius of 3000, x
    // is about 399 and y about -27. A negative radius turns y upwards and leaves x as it was.
    const Vec2 onCircle = Vec2(std::sin(angle), std::cos(angle) - 1) * _radius;
    GetObject().Child(i)->SetLocalPosition(middle + (_mode == LayoutMode::Circular ? onCircle : Vec2(along, 0)));
  }
}

}  // namespace engine
