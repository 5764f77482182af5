#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

/// An on-screen stick: its knob follows the newest finger within the rectangle's circle, and springs back.
class Joystick final : public Control, public PointerPressListener, public PointerDragListener {
 public:
  void Describe(Fields& fields) override;

  /// Where it is pushed, with y up: zero within the dead zone, and at most 1 long.
  Vec2 Direction() const;
  bool IsHeld() const { return _finger.has_value(); }

 private:
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// How far the knob can go from the centre.
  float Reach() const;
  void ShowKnob(Vec2 push);

  Ref<Object> _knob;
  float _deadZone = 0.12f;
  float _reach = 0.6f;  ///< as a share of the rectangle's radius

  std::optional<FingerId> _finger;
  Vec2 _push{0};
};

}  // namespace engine
