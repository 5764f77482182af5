/*
 * Builds a pop-up piece by piece: Show makes a bare panel the current instance, and the chained
 * setters fill and reveal its parts. Without the template, _isEmptyTemplate or a missing reference
 * stops the setters that touch those parts, so callers can chain without checks. Closing buttons,
 * taps around the panel, the timed close and Hide all end in HideMessage, which acts once,
 * triggers the closing animation and leaves the destruction to Remove. OnVisibilityChanged can
 * also hide a panel for a while and bring it back.
 */
#include "framework/ui/warning_panel.h"

#include "framework/core/catched_exception.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click.h"

namespace QEL {

using namespace engine;

namespace {

constexpr std::string_view kTemplatePath = "WarningPanel";
/// The template's closing animation must fit into this.
constexpr float kClosingSeconds = 0.5f;
constexpr float kBlinkSeconds = 1;
constexpr float kBlinkAlpha = 0.25f;

void ShowText(Text& label, std::string text) {
  label.SetText(std::move(text));
  label.GetObject().SetActive(true);
}

}  // namespace

Ref<WarningPanel> WarningPanel::Show(bool layerAboveFade, bool isOrderedView) {
  // Lets go of the earlier panel without closing it, so that a new one is made instead of the old
  // one being found.
  Publish(nullptr);
  if (!CheckUIAgent(kTemplatePath, !layerAboveFade) || !Instance()) {
    // Callers chain setters on the result, so they get an instance even without the template; the
    // flag makes it inert.
    CheckAgent()->_isEmptyTemplate = true;
    return Instance();
  }
  const Ref<WarningPanel> panel = Instance();
  if (!layerAboveFade && isOrderedView) OrderedViewsManager::AddView(panel);
  panel->Trigger("Show");
  return panel;
}

Ref<WarningPanel> WarningPanel::Show(std::string message, bool layerAboveFade, bool isOrderedView) {
  return Show(layerAboveFade, isOrderedView)->SetMessage(std::move(message));
}

void WarningPanel::Hide() {
  if (Instance()) Instance()->HideMessage();
}

void WarningPanel::Describe(Fields& fields) {
  fields.Optional("animator", _animator);
  fields.Required("tigle_text", _titleText);
  fields.Required("warning_text", _warningText);
  fields.Required("toggle", _toggle);
  fields.Required("toggle_text", _toggleText);
  fields.Required("image", _image);
  fields.Optional("process_indicator", _processIndicator);
  fields.Required("accept_button", _acceptButton);
  fields.Required("cancel_button", _cancelButton);
}

WarningPanel& WarningPanel::SetMessage(std::string text) {
  if (!_isEmptyTemplate) ShowText(*_warningText, std::move(text));
  return *this;
}

WarningPanel& WarningPanel::SetTitle(std::string text) {
  if (!_isEmptyTemplate) ShowText(*_titleText, std::move(text));
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Action onAccept, bool closeOnAccept) {
  if (!_isEmptyTemplate) ShowButton(*_acceptButton, std::move(onAccept), closeOnAccept);
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Action onCancel, bool closeOnCancel) {
  if (!_isEmptyTemplate) ShowButton(*_cancelButton, std::move(onCancel), closeOnCancel);
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action onFadeClick, bool closeOnClick) {
  // Close is removed before it may be added, so it is listed once at most, and the latest call
  // decides whether a tap closes. The actions of earlier calls stay.
  _clickOnFade.Remove({this, &WarningPanel::Close});
  _clickOnFade.Add(std::move(onFadeClick));
  if (closeOnClick) _clickOnFade.Add({this, &WarningPanel::Close});
  return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string message, Callback<bool> onToggle, bool defValue) {
  if (_isEmptyTemplate) return *this;
  _toggle->GetObject().SetActive(!message.empty());
  if (message.empty()) return *this;
  ShowText(*_toggleText, std::move(message));
  // Unlike the button actions, an earlier callback is dropped. The new one is added after the
  // default is set, so it hears only later changes.
  _toggle->OnValueChanged().Clear();
  _toggle->SetOnSilently(defValue);
  _toggle->OnValueChanged().Add(std::move(onToggle));
  return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
  return _isEmptyTemplate ? std::nullopt : std::optional(_toggle->IsOn());
}

WarningPanel& WarningPanel::SetImage(Asset<Picture> picture, bool isBlinking) {
  if (_isEmptyTemplate) return *this;
  _image->SetPicture(std::move(picture));
  _image->GetObject().SetActive(true);
  auto& click = _image->GetObject().GetOrAdd<PointerClickHandler>()->Clicked();
  // A second SetImage would otherwise list Accept twice, and one tap would run the accept actions
  // twice.
  click.Remove({this, &WarningPanel::Accept});
  click.Add({this, &WarningPanel::Accept});

  if (isBlinking) {
    const float alpha = _image->GetColor().a;
    // An opaque picture blinks between 1 and 0.25, one at 0.5 between 0.5 and 1. Unscaled time
    // keeps it going while the game's time stands still.
    DoSmoothInstruction blink(alpha, alpha == 1 ? kBlinkAlpha : 1, kBlinkSeconds, {this, &WarningPanel::SetImageAlpha});
    StartRoutine(blink.SetUnscaleTime(true).SetLoop(DoSmoothInstruction::kEndless, true).Run());
  }
  return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool withRotation) {
  if (!_processIndicator || std::exchange(_endlessProcessEnabled, true)) return *this;
  _processIndicator->GetObject().SetActive(true);
  if (withRotation) _processIndicator->GetObject().Add<EndlessRotation>();
  StartRoutine(EndlessIndicatorAction());
  return *this;
}

void WarningPanel::SetProgress(float percent) {
  if (_isEmptyTemplate) return;
  CatchedException::Guard("Warning Panel progress", [&] {
    // This comes first, or the endless routine would overwrite the fill on the next frame.
    StopEndlessProgress();
    _processIndicator->GetObject().SetActive(true);
    _processIndicator->SetFillAmount(percent);
  });
}

void WarningPanel::HideProgressIndicator() {
  if (!_processIndicator) return;
  StopEndlessProgress();
  _processIndicator->GetObject().SetActive(false);
}

void WarningPanel::HideMessage() {
  // A button and the timer could otherwise both close the panel and schedule two removals.
  if (std::exchange(_disposed, true)) return;
  // A newer panel may be the instance by now, and must stay within reach of Hide.
  if (IsPublished()) Publish(nullptr);
  if (_isEmptyTemplate) return Remove();
  Trigger("Hide");
  DelayedCallHandler::DelayedCall({this, &WarningPanel::Remove}, kClosingSeconds);
}

WarningPanel& WarningPanel::HideMessage(float delay) {
  _closeDelay = delay;
  return *this;
}

void WarningPanel::Update() {
  if (!_closeDelay) return;
  // The test comes before the subtraction, so a delay of 0 closes on the second Update. Later
  // frames may call HideMessage again, which _disposed makes harmless.
  if (*_closeDelay < 0) HideMessage();
  *_closeDelay -= Time::Delta(Clock::Real);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  // One that is closing must not come back.
  if (visible && _disposed) return;
  // Read before SetActive, after which a returning panel could not be told from one that was
  // visible all along.
  const bool returns = visible && !GetObject().IsActiveSelf();
  GetObject().SetActive(visible);
  if (visible) Publish(this);
  if (!returns) return;
  Trigger("Show");
  if (_endlessProcessEnabled) StartRoutine(EndlessIndicatorAction());
}

void WarningPanel::ShowButton(Button& button, Action action, bool close) {
  button.GetObject().SetActive(true);
  button.OnClick().Add(std::move(action));
  // A call without closing leaves an earlier Close in place.
  if (!close) return;
  button.OnClick().Remove({this, &WarningPanel::Close});
  button.OnClick().Add({this, &WarningPanel::Close});
}

void WarningPanel::Trigger(std::string_view trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

void WarningPanel::SetImageAlpha(float alpha) {
  Color color = _image->GetColor();
  color.a = alpha;
  _image->SetColor(color);
}

void WarningPanel::StopEndlessProgress() {
  // A measured progress replaces every endless motion of the panel, the picture's blinking too.
  StopAllRoutines();
  if (std::exchange(_endlessProcessEnabled, false)) Destroy(_processIndicator->Get<EndlessRotation>());
}

Routine WarningPanel::EndlessIndicatorAction() {
  while (true) {
    const float now = Time::Now(Clock::Real);
    // At 0.25 seconds the fill is 0.25 and the scale 1; at 1.25 seconds they are 0.75 and -1. A
    // full cycle takes two seconds.
    _processIndicator->SetFillAmount(PingPong(now, 1));
    // Mirrored while it empties, so that its tail chases its head.
    _processIndicator->GetObject().SetLocalScale({Repeat(now, 2) < 1 ? 1 : -1, 1});
    co_await NextFrame();
  }
}

void WarningPanel::Remove() {
  OrderedViewsManager::RemoveView(this);
  // An empty panel sits on the shared service host, so only the component may go.
  if (_isEmptyTemplate) {
    Destroy(this);
  } else {
    Destroy(GetObject());
  }
}

}  // namespace QEL
