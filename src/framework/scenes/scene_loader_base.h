#pragma once

#include "framework/core/safe_event.h"
#include "framework/scenes/loadable_queue.h"
#include "framework/scenes/offer_list.h"
#include "framework/scenes/transition_handler.h"
#include "framework/scenes/transition_method.h"

/// The transition machine. It runs one transition at a time, from the frame after the request, so that the caller can
/// still set its options. Its loadables are in loadable_queue.h and its offers in offer_list.h.
namespace QEL::SceneManagement::SceneLoaderBase {

// Each request answers the transition that now runs: the new one, the earlier one that made it impossible, or none
// when the target is no scene. A negative duration means the settings' own.

engine::Ref<TransitionHandler> SwitchToScene(std::string targetScene, float fadeDuration = -1);
engine::Ref<TransitionHandler> SwitchToScene(std::string targetScene, TransitionMethod method, float fadeDuration = -1);
/// Closes the present scene before it loads the next.
engine::Ref<TransitionHandler> SwitchViaEmpty(std::string targetScene);
engine::Ref<TransitionHandler> SwithToFirstScene();
/// Fades to black and back in the same scene. `showAds` is called in the dark, `onScreenObscured` as the light returns.
engine::Ref<TransitionHandler> SimulateTransition(engine::Action onScreenObscured, engine::Action showAds,
                                                  float overrideDuration = -1);
/// The same without an ad of its own, but it asks the offers as though `name` were a scene that is being left.
engine::Ref<TransitionHandler> SimulateTransition(std::string name, engine::Action onScreenObscured,
                                                  float overrideDuration = -1);
engine::Ref<TransitionHandler> ApplyTransition(std::shared_ptr<TransitionHandler> handler);

/// Whether a transition runs.
bool IsLoadingLevel();
engine::Ref<TransitionHandler> GetTransitionHandler();
/// Redirects the running transition.
void SetTargetScene(std::string scene);
/// Where the running transition leads; without one, the active scene.
std::string GetTargetSceneName();

std::string GetCurrentSceneName();
inline std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
/// Compares in any case. The boot scene also answers to "None".
bool IsSceneActive(std::string_view sceneName);

/// The settings' first scene and fade duration.
const std::string& FirstScene();
float TransitionDuration();

/// Raised when a transition has made the screen fully dark.
SafeEvent<>& OnScreenObscured();
/// Raised with the progress of loading, 0 to 1. A subscriber that fails is logged, and stays.
SafeEvent<float>& OnLoadProgressChange();

/// A gated start-up hook: it leaves the boot scene once that has been drawn.
void StaticAwake();

// For the transitions themselves.
void ScreenObscured();
void ChangeLoadProgress(float progress);
void CompleteTransition();

}  // namespace QEL::SceneManagement::SceneLoaderBase

namespace QEL {
namespace SceneLoaderBase = SceneManagement::SceneLoaderBase;
}
