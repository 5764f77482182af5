#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/control.h"

namespace engine {

/// A number that a finger sets by its place along the rectangle. It anchors its `filled` part and its `knob` to match.
class Slider final : public Control, public PointerPressListener, public PointerDragListener {
 public:
  void Describe(Fields& fields) override;

  float Value() const { return _value; }
  /// Holds it within the range, and tells the listeners if that changes it.
  void SetValue(float value);
  void SetValueSilently(float value);
  ActionList<float>& OnValueChanged() { return _onValueChanged; }

 private:
  void OnEnable() override { SetValueSilently(_value); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  int Axis() const { return _vertical ? 1 : 0; }

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
  bool _vertical = false;
  Ref<Object> _filled;
  Ref<Object> _knob;
  ActionList<float> _onValueChanged;
};

}  // namespace engine
