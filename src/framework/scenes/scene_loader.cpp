/*
 * Translates between the enumerated scenes and the scene names that SceneLoaderBase works with,
 * and passes requests on to it. It keeps no transition state of its own; its one lasting object is
 * the event that repeats the stage's scene changes in enumerated form.
 */
#include "framework/scenes/scene_loader.h"

#include "engine/core/global.h"
#include "framework/ads/ads_manager.h"
#include "framework/core/collections.h"

namespace QEL::SceneLoader {

using namespace engine;

namespace {

// The constructor makes the subscription, so scene changes from before this object existed are not
// reported.
struct SceneChanges {
  Event<Scenes, Scenes> event;

  SceneChanges() {
    Stage::OnActiveSceneChanged().Add([](std::string_view from, std::string_view to) {
      OnSceneLoaded().Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
    });
  }
};

}  // namespace

Transition SwitchToScene(Scenes targetScene, float fadeDuration) {
  return SceneLoaderBase::SwitchToScene(EnumName(targetScene), fadeDuration);
}

Transition SwitchToScene(Scenes targetScene, SceneManagement::TransitionMethod method, float fadeDuration) {
  return SceneLoaderBase::SwitchToScene(EnumName(targetScene), method, fadeDuration);
}

Transition SimulateTransition(Action onScreenObscured, bool showAds, float overrideDuration) {
  // Without ads an empty action is passed on, not one that does nothing.
  const Action ad = showAds ? Action([] { ADS::AdsManager::ShowInterstitial(); }) : Action();
  return SceneLoaderBase::SimulateTransition(std::move(onScreenObscured), ad, overrideDuration);
}

Scenes GetCurrentScene() { return Utils::ToEnum<Scenes>(Stage::ActiveScene()); }

Event<Scenes, Scenes>& OnSceneLoaded() { return Global<SceneChanges>().event; }

void OverrideBannerSettings(std::optional<bool> visible, AdPosition position) {
  ADS::AdsManager::SetBannerPosition(position);
  // An empty optional equals neither true nor false, so then only the position changes.
  if (visible == true) ADS::AdsManager::ShowSmallBanner();
  if (visible == false) ADS::AdsManager::HideSmallBanner();
}

}  // namespace QEL::SceneLoader
