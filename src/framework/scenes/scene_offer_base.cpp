#include "framework/scenes/scene_offer_base.h"

#include "engine/device/device.h"
#include "engine/scene/stage.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

using namespace engine;

bool SceneOfferBase::IsEmpty() const { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

OfferReply SceneOfferBase::TryShow(const std::string& currentScene, const std::string& targetScene) {
  const std::string offerScene = OfferScene();
  if (targetScene == offerScene) {
    Debug::Error(QELDebug::SceneLoader,
                 "You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
                 offerScene);
    return OfferReply::Skipped;
  }
  if (currentScene == offerScene || (!_allowOnSameScene && currentScene == targetScene)) return OfferReply::Skipped;
  if (!IsDelayShowPassed(currentScene) || !CanBeShown(currentScene)) return OfferReply::Skipped;

  const OfferReply reply = OnShow(currentScene);
  if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(offerScene);
  return reply;
}

void SceneOfferBase::OnComplete() {
  _lastShowTime = Time::Now();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& currentScene) const {
  return Time::Now() > _lastShowTime + Interval(currentScene);
}

bool SceneOfferBase::CanBeShown(const std::string& currentScene) {
  return Device::IsOnline() && ScenesList().contains(currentScene);
}

std::string SceneOfferBase::TargetScene() { return SceneLoaderBase::GetTargetSceneName(); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene) {
  return scene.empty() || scene == SceneManagement::none_scene || !Stage::Exists(scene);
}

}  // namespace QEL
