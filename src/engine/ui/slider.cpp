/*
 * Turns a finger's place along the track into a number and lays out the parts to match. Drags and
 * calls alike end in SetValueSilently, which rounds, clamps and anchors. Enabling takes that
 * silent way too, so listeners hear nothing of it.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::Describe(Fields& fields) {
  fields.Optional("onValueChanged", _onValueChanged);
  fields.Optional("value", _value);
  fields.Optional("min", _min);
  fields.Optional("max", _max);
  fields.Optional("wholeNumbers", _wholeNumbers);
  fields.Optional("vertical", _vertical);
  fields.Optional("filled", _filled);
  fields.Optional("knob", _knob);
  fields.Action("SetValue", this, &Slider::SetValue);
  Control::Describe(fields);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  // Compared after clamping, so dragging on beyond an end raises nothing more.
  if (_value != before) _onValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  // std::clamp needs ordered bounds, and min may be above max. On 0 to 10 in whole numbers, 2.5
  // becomes 3 and the share 0.3.
  _value = std::clamp(_wholeNumbers ? std::round(value) : value, std::min(_min, _max), std::max(_min, _max));
  const float share = InverseLerp(_min, _max, _value);
  const auto span = [this](Object& part, float from, float to) {
    RectTransform& rect = RectTransform::Of(part);
    Anchors anchors = rect.GetAnchors();
    anchors.min[Axis()] = from;
    anchors.max[Axis()] = to;
    rect.SetAnchors(anchors);
  };
  if (_filled) span(*_filled, 0, share);
  if (_knob) span(*_knob, share, share);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect track = GetRect().LocalRect();
  const float along = event.PositionIn(GetObject())[Axis()];
  SetValue(Lerp(_min, _max, InverseLerp(track.min[Axis()], track.max[Axis()], along)));
}

}  // namespace engine
