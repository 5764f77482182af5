/*
 * Opens and closes a panel by scaling its body between 0 and 1. ShowPannel records the wish, then
 * goes through TweenAnimation or NoTweenAction; the body and blocker are switched on before the
 * body grows and off after it has shrunk. A panel with external links also joins the ordered
 * views, which can call back into OnVisibilityChanged while it is still opening.
 */
#include "framework/ui/dialogue_panel.h"

#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/pointer_click.h"

namespace QEL {

using namespace engine;

void DialoguePanel::Describe(Fields& fields) {
  fields.Required("pannel", _pannel);
  fields.Required("blocker", _blocker);
  fields.Optional("anim_duration", _animDuration);
  fields.Optional("contains_external_links", _containsExternalLinks);
  fields.Optional("disable_on_overlap_view", _disableOnOverlapView);
  fields.Optional("order_of_view", _orderOfView);
  fields.Action("TogglePannel", this, &DialoguePanel::TogglePannel);
  fields.Action("OpenSettingsPannel", this, &DialoguePanel::TogglePannel);
}

void DialoguePanel::ShowPannel(bool show, bool useTween) {
  _pannelVisible = show;
  // Blocker taps are dropped until the animation and one more frame have passed, about 0.22 s for
  // 0.2 s at 60 frames a second.
  _timeAllowBlocker = Deadline(_animDuration + Time::Delta(Clock::Real), Clock::Real);
  _showRoutine.Stop();
  // No routine runs on an inactive object.
  if (!useTween || !GetObject().IsActiveInHierarchy()) return NoTweenAction(show);

  if (show) ActivateView();
  // Under an ad or a higher pop-up, joining the ordered views has already closed it again.
  if (show != _pannelVisible) return NoTweenAction(false);
  // A closing panel with external links keeps its place among the ordered views until it has
  // shrunk, so those below stay hidden meanwhile.
  TweenAnimation(show, show ? Action() : Action(this, &DialoguePanel::DeactivateView));
}

void DialoguePanel::ActivateView() {
  // In this order, so that the stack has the last word on whether it is seen.
  ActivatePanelObjects(true);
  if (_containsExternalLinks) OrderedViewsManager::AddView(this, _orderOfView);
}

void DialoguePanel::DeactivateView() {
  if (_containsExternalLinks) OrderedViewsManager::RemoveView(this);
  ActivatePanelObjects(false);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // With `_disableOnOverlapView` set, only `false` is answered, so the panel does not reopen when
  // the view above it goes.
  if (!_disableOnOverlapView) {
    if (_pannel->IsActiveSelf() != visible) ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false, true);
  }
}

void DialoguePanel::Awake() { _blocker->GetOrAdd<PointerClickHandler>(); }

void DialoguePanel::OnEnable() {
  _blocker->Get<PointerClickHandler>()->OnClick({this, &DialoguePanel::TakeBlockerClick});
}

void DialoguePanel::OnDisable() {
  if (const auto handler = _blocker ? _blocker->Get<PointerClickHandler>() : nullptr) {
    handler->Clicked().Remove({this, &DialoguePanel::TakeBlockerClick});
  }
  if (_containsExternalLinks) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
  // It starts from the present scale, so a panel turned round at 0.4 grows from 0.4 without a
  // jump, still over the whole duration.
  DoSmoothInstruction motion(_pannel->LocalScale(), Vec2(show ? 1 : 0), _animDuration,
                             {this, &DialoguePanel::SetBodyScale});
  _showRoutine = StartRoutine(motion.SetUnscaleTime(true).OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
  _showRoutine.Stop();
  SetBodyScale(Vec2(show ? 1 : 0));
  if (show) {
    ActivateView();
  } else {
    DeactivateView();
  }
}

void DialoguePanel::ActivatePanelObjects(bool active) {
  _pannel->SetActive(active);
  _blocker->SetActive(active);
  _onVisibleChanged.Raise(active);
}

void DialoguePanel::TakeBlockerClick() {
  if (_timeAllowBlocker.HasPassed()) OnBlockerClick();
}

}  // namespace QEL
