/*
 * Ties touches on the dialogue's elements to RateMeModule, which holds the choice and decides the
 * outcome. A star's touch goes to the module, which raises OnStarClicked for the enabled stars and
 * rate buttons, so the controls need no references to each other. The panel starts the voiced
 * question when it is enabled and stops it when it is disabled.
 */
#include "framework/rateme/rate_me_components.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/rateme/rate_me_module.h"

namespace QEL::RateMePlugin {

using namespace engine;

namespace {

constexpr float kDimmedAlpha = 100.f / 255;
constexpr float kFadeInSeconds = 1;

}  // namespace

void StarScript::Describe(Fields& fields) {
  fields.Optional("positive", _positive);
  fields.Optional("starImage", _starImage);
}

void StarScript::OnEnable() {
  SetActive(false);
  RateMeModule::OnStarClicked().Add({this, &StarScript::CheckIfActive});
}

void StarScript::OnDisable() { RateMeModule::OnStarClicked().Remove({this, &StarScript::CheckIfActive}); }

void StarScript::OnPointerDown(const PointerEvent& /*event*/) {
  RateMeModule::OnRateStarClicked(_positive, GetObject().Position().x);
}

// With stars at x 10, 20 and 30, a touch on 20 lights the first two and dims the third. The
// touched star is lit by this event as well, so a touch that the module ignores changes nothing.
void StarScript::CheckIfActive(bool /*positive*/, float x) { SetActive(x >= GetObject().Position().x); }

void StarScript::SetActive(bool active) {
  if (!_starImage) return;
  Color color = _starImage->GetColor();
  color.a = active ? 1.f : kDimmedAlpha;
  _starImage->SetColor(color);
}

void RateButtonScript::Describe(Fields& fields) {
  fields.Optional("ignoreStars", _ignoreStars);
  fields.Optional("animator", _animator);
  fields.Optional("btn", _btn);
}

void RateButtonScript::OnEnable() {
  if (_ignoreStars) return;
  if (_btn) _btn->SetInteractable(false);
  if (_animator) _animator->SetEnabled(false);
  RateMeModule::OnStarClicked().Add({this, &RateButtonScript::OnStarClicked});
}

void RateButtonScript::OnDisable() { RateMeModule::OnStarClicked().Remove({this, &RateButtonScript::OnStarClicked}); }

void RateButtonScript::OnStarClicked() {
  if (_btn) _btn->SetInteractable(true);
  if (_animator) _animator->SetEnabled(true);
}

void RateButtonScript::Click(const PointerEvent& /*event*/) {
  // The module picks the outcome from its positive flag, so a button that needs no star must set
  // it before confirming.
  if (_ignoreStars) RateMeModule::SetPositive();
  if (!_btn || _btn->IsInteractable()) RateMeModule::OnRateButtonClicked();
}

void CloseButton::Click(const PointerEvent& /*event*/) { RateMeModule::OnDialogClosed(); }

void TextScript::OnEnable() {
  if (const Ref<Text> text = Get<Text>()) text->SetText(RateMeModule::GetLocalisedText());
}

void PanelScript::Describe(Fields& fields) {
  fields.Optional("order", _order);
  fields.Optional("background", _background);
}

void PanelScript::OnEnable() {
  StartRoutine(FadeIn());
  OrderedViewsManager::AddView(this, _order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
  RateMeModule::PlaySound(false);
  OrderedViewsManager::RemoveView(this);
}

Routine PanelScript::FadeIn() {
  if (!_background) co_return;
  for (float elapsed = 0; elapsed < kFadeInSeconds; elapsed += Time::Delta()) {
    Color color = _background->GetColor();
    color.a = kDimmedAlpha * elapsed / kFadeInSeconds;
    _background->SetColor(color);
    co_await NextFrame();
  }
  // The loop ends without reaching the full value, so it is set here exactly: 100/255, about 0.39.
  // Half a second in, alpha is about 0.2.
  Color color = _background->GetColor();
  color.a = kDimmedAlpha;
  _background->SetColor(color);
}

// Scaling to nothing hides the panel without disabling it; disabling would run OnDisable, which
// stops the voice and gives up the panel's place among the views.
void PanelScript::OnVisibilityChanged(bool visible) { GetObject().SetLocalScale(visible ? 1.f : 0.f); }

}  // namespace QEL::RateMePlugin
