#include "framework/scenes/service_fade.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"

namespace QEL {

using namespace engine;

namespace {

constexpr char kTemplate[] = "FadeScreen";

// The opacities that count as dark and as clear, with a view and without one.
constexpr float kDark = 0.9f;
constexpr float kInvisible = 0.01f;
constexpr float kDarkWithoutView = 0.99f;
constexpr float kInvisibleWithoutView = 0.1f;

struct FadeReceivers : std::vector<Ref<IFadeCallbackReceiver>> {};

void CallBack(const Action& callback) { Debug::Guard(QELDebug::SceneLoader, "Service Fade Callback", callback); }

bool AreEqual(const Ref<IFadeCallbackReceiver>& a, const Ref<IFadeCallbackReceiver>& b) {
  bool equal = false;
  if (a && b) Debug::Guard(QELDebug::SceneLoader, "ServiceFade", [&] { equal = a->Equals(*b); });
  return equal;
}

}  // namespace

RoutineHandle ServiceFade::FadeScreen(float targetAlpha, float duration, Action callback, Color backgroundColor) {
  if (const auto view = View()) {
    return view->Begin(Clamp01(targetAlpha), duration, std::move(callback), backgroundColor);
  }
  if (targetAlpha > kDarkWithoutView) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
  if (targetAlpha < kInvisibleWithoutView) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
  CallBack(callback);
  return {};
}

RoutineHandle ServiceFade::SceneTransition(bool open, Action callback, float fadeTime) {
  return FadeScreen(open ? 0 : 1, fadeTime, std::move(callback));
}

void ServiceFade::SetAlpha(float targetAlpha) {
  const auto view = View();
  if (!view) return;
  view->InterruptFade();
  view->_fadeGroup->SetAlpha(Clamp01(targetAlpha));
}

float ServiceFade::Alpha() { return Instance() ? Instance()->_fadeGroup->Alpha() : 0; }

void ServiceFade::AddReceiver(Ref<IFadeCallbackReceiver> receiver) {
  std::erase(Receivers(), nullptr);
  const auto isEqual = [&](const auto& each) { return AreEqual(each, receiver); };
  if (receiver && std::ranges::none_of(Receivers(), isEqual)) Receivers().push_back(receiver);
}

void ServiceFade::RemoveReceiver(Ref<IFadeCallbackReceiver> receiver) {
  std::erase_if(Receivers(), [&](const auto& each) { return AreEqual(each, receiver); });
}

std::vector<Ref<IFadeCallbackReceiver>>& ServiceFade::Receivers() { return Global<FadeReceivers>(); }

void ServiceFade::Tell(void (IFadeCallbackReceiver::*news)()) {
  for (const auto& receiver : std::vector(Receivers())) {
    if (receiver) Debug::Guard(QELDebug::SceneLoader, "ServiceFade", [&] { std::invoke(news, *receiver); });
  }
}

Ref<ServiceFade> ServiceFade::View() {
  CheckUIAgent(kTemplate, true);
  return Instance();
}

void ServiceFade::SetLoadingUI(bool visible) {
  if (!Instance()) return;
  for (const Ref<Object>& widget : Instance()->GetObject().Children()) widget->SetActive(visible);
}

void ServiceFade::Validate() const {
  if (!Get<CanvasGroup>() || !Get<Graphic>()) throw std::runtime_error("the fade needs a CanvasGroup and a graphic");
}

void ServiceFade::Awake() {
  AgentObject::Awake();
  if (!IsPublished()) return;
  _fadeGroup = Get<CanvasGroup>();
  _background = Get<Graphic>();
  _defaultColor = _background->GetColor();
  GetObject().SetActive(false);
}

void ServiceFade::OnDestroy() {
  // Whoever waits for the fade must not wait for ever.
  if (const Action callback = StopFade()) NextFrameCall::Add(callback);
  AgentObject::OnDestroy();
}

RoutineHandle ServiceFade::Begin(float targetAlpha, float duration, Action callback, Color color) {
  InterruptFade();
  _background->SetColor(color == kClear ? _defaultColor : color);
  if (targetAlpha > kDark) {
    Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    GetObject().SetActive(true);
  }

  const float distance = std::abs(targetAlpha - _fadeGroup->Alpha());
  if (duration <= 0 || distance == 0) {
    Arrive(targetAlpha, callback);
    return {};
  }
  // Owned by the host, since the view may be hidden while it fades.
  _fadeJob = {engine::StartRoutine(ServiceContainer::Host(), Fade(targetAlpha, distance / duration)),
              std::move(callback)};
  return _fadeJob->routine;
}

Routine ServiceFade::Fade(float targetAlpha, float speed) {
  do {
    co_await NextFrame();
    _fadeGroup->SetAlpha(MoveTowards(_fadeGroup->Alpha(), targetAlpha, speed * Time::Delta(Clock::Real)));
  } while (_fadeGroup->Alpha() != targetAlpha);
  Arrive(targetAlpha, StopFade());
}

void ServiceFade::Arrive(float targetAlpha, const Action& callback) {
  _fadeGroup->SetAlpha(targetAlpha);
  if (targetAlpha < kInvisible) {
    GetObject().SetActive(false);
    Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
  }
  CallBack(callback);
}

/// Forgets the running fade, and answers the callback that is owed.
Action ServiceFade::StopFade() {
  const std::optional<FadeJob> job = std::exchange(_fadeJob, std::nullopt);
  if (!job) return nullptr;
  job->routine.Stop();
  return job->callback;
}

void ServiceFade::InterruptFade() {
  if (!_fadeJob) return;
  Debug::Warning(QELDebug::SceneLoader,
                 "ServieFade ► The current dimming operation is interrupted to start a new one.");
  CallBack(StopFade());
  // A fade begun by that callback yields too. Its own callback waits a frame, since it might begin yet another.
  if (const Action callback = StopFade()) NextFrameCall::Add(callback);
}

}  // namespace QEL
