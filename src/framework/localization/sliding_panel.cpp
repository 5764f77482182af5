/*
 * Slides a panel of language toggles in and out, turns an optional rotator with it, and scrolls to
 * the present language on opening. Awake has to run before Init, which collects the toggles from
 * the scroll view that Awake may have found. ShowMenu then flips the shown state that Init has
 * set.
 */
#include "framework/localization/sliding_panel.h"

#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"
#include "framework/localization/languages.h"
#include "framework/ui/do_smooth_instruction.h"

namespace QEL::Localization {

using namespace engine;

void SlidingPanel::Describe(Fields& fields) {
  fields.Required("slide_direction", _slideDirection);
  fields.Optional("default_hidden", _defaultHidden);
  fields.Optional("Rotator", _rotator);
  fields.Optional("scroller", _scroller);
  fields.Optional("sliderDeuration", _sliderDuration);
  fields.Action("ShowMenu", this, &SlidingPanel::ShowMenu);
}

void SlidingPanel::ShowMenu() {
  // Ends a slide that is still running. Otherwise two routines would move the panel at once; the
  // new one starts from wherever the panel now stands, so a quick second press turns it round
  // smoothly.
  StopAllRoutines();
  _sliderShown = !_sliderShown;
  if (_sliderShown) ScrollToPresentLanguage();

  if (_rotator) {
    const float angle = _sliderShown ? 180 : 0;
    const Callback<float> turn(_rotator, &Object::SetLocalRotation);
    StartRoutine(DoSmoothInstruction(_rotator->LocalRotation(), angle, _sliderDuration, turn).Run());
  }
  Object& slider = GetObject();
  const Vec2 target = GetSlidingTarget(_sliderShown, RectTransform::Of(slider));
  const Callback<Vec2> move(&slider, &Object::SetLocalPosition);
  StartRoutine(DoSmoothInstruction(slider.LocalPosition(), target, _sliderDuration, move).Run());
}

Vec2 SlidingPanel::GetSlidingTarget(bool show, const RectTransform& rect) const {
  // The offset grows with the panel's own size, so a resized panel still slides in proportion.
  // Hidden is the local origin.
  return show ? rect.Size() * _slideDirection : Vec2(0);
}

float SlidingPanel::GetScrollPos(int index) const {
  // Spreads the children evenly from 0 to 1: among five, index 1 gives 0.25 and index 4 gives 1.
  // With fewer than two, the divisor would be 0 or wrap round, so the answer is 1.
  return _children.size() < 2 ? 1 : static_cast<float>(index) / static_cast<float>(_children.size() - 1);
}

void SlidingPanel::ScrollToActive(float position) {
  if (_scroller) _scroller->SetScrolled(Vec2(position));
}

void SlidingPanel::Init() {
  if (_scroller && _scroller->GetContent()) {
    _children = _scroller->GetContent()->GetObject().GetAllInChildren<LangToggle>();
  } else {
    Debug::Warning(QELDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
  }
  if (_rotator) _rotator->SetLocalRotation(0);
  _sliderShown = !_defaultHidden;
  // A panel that starts shown stays where the scene put it.
  if (_defaultHidden) GetObject().SetLocalPosition(Vec2(0));
}

void SlidingPanel::Awake() {
  if (!_scroller) _scroller = GetObject().GetInChildren<ScrollView>();
}

void SlidingPanel::ScrollToPresentLanguage() {
  const auto present = std::ranges::find_if(
      _children, [](const Ref<LangToggle>& each) { return each && each->Lang() == Languages::GetLanguage(); });
  // If no toggle has the present language, or no toggles were collected, the scroll position stays
  // as it was.
  if (present == _children.end()) return;
  const float position = GetScrollPos(static_cast<int>(present - _children.begin()));
  // The position is worked out now and captured by value, so the call in the next frame does not
  // search again.
  NextFrameCall::Add({this, [this, position] { ScrollToActive(position); }});
}

}  // namespace QEL::Localization
