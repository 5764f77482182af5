/*
 * Holds the single running transition and the events raised around it. Every way of starting one
 * builds a handler and hands it to ApplyTransition, which takes it only when the slot is free;
 * CompleteTransition frees the slot again. Whether a level is loading and which scene is the
 * target are both read from that slot, so there is no separate flag to keep in step.
 */
#include "framework/scenes/scene_loader_base.h"

#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_transitions.h"
#include "framework/scenes/simulated_transitions.h"

namespace QEL::SceneManagement::SceneLoaderBase {

using namespace engine;

namespace {

// A non-null transition is what "loading" means here, and this is its owner; callers get only a
// Ref to it.
struct Machine {
  std::shared_ptr<TransitionHandler> transition;
  SafeEvent<> screenObscured;
  SafeEvent<float> loadProgressChange;
};

void LogTransition(std::string_view verb, const TransitionHandler& transition) {
  Debug::Log(QELDebug::SceneLoader, "{} {}: {}", verb, ShortTypeName(typeid(transition)), transition.TargetScene());
}

}  // namespace

Ref<TransitionHandler> SwitchToScene(std::string targetScene, float fadeDuration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::move(targetScene), fadeDuration));
}

Ref<TransitionHandler> SwitchToScene(std::string targetScene, TransitionMethod method, float fadeDuration) {
  // Default is resolved first, so that a None from the settings also takes effect. None then
  // becomes a fade of 0 whatever duration was passed.
  if (method == TransitionMethod::Default) method = QELSettings::Settings().transition_method;
  return SwitchToScene(std::move(targetScene), method == TransitionMethod::None ? 0 : fadeDuration);
}

Ref<TransitionHandler> SwitchViaEmpty(std::string targetScene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(targetScene)));
}

Ref<TransitionHandler> SwithToFirstScene() { return SwitchToScene(FirstScene()); }

Ref<TransitionHandler> SimulateTransition(Action onScreenObscured, Action showAds, float overrideDuration) {
  return ApplyTransition(
      std::make_shared<SimulationTransitionHandler>(std::move(onScreenObscured), std::move(showAds), overrideDuration));
}

Ref<TransitionHandler> SimulateTransition(std::string name, Action onScreenObscured, float overrideDuration) {
  return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
      std::move(name), std::move(onScreenObscured), overrideDuration));
}

// Answers with whatever is in the slot afterwards: the new handler, the one already running if the
// request was refused, or null if the handler was missing or invalid while nothing ran. A caller
// that needs its own transition must therefore not assume that it got it.
Ref<TransitionHandler> ApplyTransition(std::shared_ptr<TransitionHandler> handler) {
  if (IsLoadingLevel()) {
    Debug::Error(QELDebug::SceneLoader,
                 "There is still a transition to the scene, so the next transition is impossible!");
  } else if (handler && handler->IsValid()) {
    // Logged before the move, which leaves the handler empty.
    LogTransition("Apply", *handler);
    Global<Machine>().transition = std::move(handler);
  }
  return GetTransitionHandler();
}

bool IsLoadingLevel() { return Global<Machine>().transition != nullptr; }

Ref<TransitionHandler> GetTransitionHandler() { return Global<Machine>().transition.get(); }

void SetTargetScene(std::string scene) {
  // The target belongs to the running transition, so with none running there is nothing to change
  // and the call only logs an error.
  if (const auto transition = GetTransitionHandler()) return transition->SetTargetScene(std::move(scene));
  Debug::Error(QELDebug::SceneLoader, "You can set the target scene only when switching the scene transition.");
}

std::string GetTargetSceneName() {
  const auto transition = GetTransitionHandler();
  // With no transition running, the target is the scene already active.
  return transition ? transition->TargetScene() : GetCurrentSceneName();
}

std::string GetCurrentSceneName() { return Stage::ActiveScene(); }

bool IsSceneActive(std::string_view sceneName) {
  const std::string active = GetCurrentSceneName();
  // The boot scene also answers to the name none_scene, so a check for "no scene" holds while it
  // is active. Case is ignored in the name asked for.
  return EqualsIgnoreCase(active, sceneName) || (active == zero_scene && EqualsIgnoreCase(sceneName, none_scene));
}

const std::string& FirstScene() { return QELSettings::Settings().first_scene_name; }
float TransitionDuration() { return QELSettings::Settings().transition_duration; }

SafeEvent<>& OnScreenObscured() { return Global<Machine>().screenObscured; }
SafeEvent<float>& OnLoadProgressChange() { return Global<Machine>().loadProgressChange; }

void StaticAwake() {
  AwakeStatic::Done();
  // Only a start in the boot scene leads on to the first scene; a start in any other scene stays
  // there. The switch waits for the end of the frame.
  if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(EndOfFrame(), [] { SwithToFirstScene(); }, false);
}

void ScreenObscured() {
  Debug::Log(QELDebug::SceneLoader, "Call Screen Obscured event");
  OnScreenObscured().Invoke();
}

// Goes through the subscribers one by one, each under its own guard, so that a failing widget does
// not keep the progress from the others.
void ChangeLoadProgress(float progress) {
  for (const auto& subscriber : OnLoadProgressChange().GetInvocationList()) {
    Debug::Guard(QELDebug::SceneLoader, "OnLoadProgressChange", [&] { subscriber(progress); });
  }
}

void CompleteTransition() {
  // The slot is emptied before anything else, so a new transition can be applied from here on, and
  // a second call finds null and does nothing.
  std::shared_ptr<TransitionHandler> completed = std::exchange(Global<Machine>().transition, nullptr);
  if (!completed) return;
  LogTransition("Complete", *completed);
  // Its own code is still running, so it is let go in the next frame.
  NextFrameCall::Add({kForever, [completed = std::move(completed)] {}});
}

}  // namespace QEL::SceneManagement::SceneLoaderBase
