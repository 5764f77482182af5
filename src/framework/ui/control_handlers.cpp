/*
 * Subscribes a component to the Button or Toggle on its own object, then lets the shared base put
 * an Animator, if there is one, on real time and centre the pivot. Awake uses the control without
 * a check, relying on Validate to have demanded it.
 */
#include "framework/ui/control_handlers.h"

#include "engine/animation/animator.h"
#include "framework/ui/rect_transform_utils.h"

namespace QEL {

using namespace engine;

void ControlHandler::Awake() {
  if (const Ref<Animator> animator = Get<Animator>()) animator->SetClock(Clock::Real);
  if (_centerPivot) RectTransformUtils::CenterPivot(RectTransform::Of(GetObject()));
}

void ButtonClickHandler::Validate() const {
  if (!GetButton()) throw std::runtime_error("it needs a Button on its object");
}

void ButtonClickHandler::Awake() {
  GetButton()->OnClick().Add({this, &ButtonClickHandler::OnButtonClick});
  ControlHandler::Awake();
}

void ToggleButton::Validate() const {
  if (!GetToggle()) throw std::runtime_error("it needs a Toggle on its object");
}

void ToggleButton::Awake() {
  GetToggle()->OnValueChanged().Add({this, &ToggleButton::OnValueChanged});
  ControlHandler::Awake();
}

}  // namespace QEL
