#include "framework/scenes/sleepless_scene_offer.h"

#include "engine/device/device.h"
#include "framework/core/collections.h"
#include "framework/scenes/scenes.h"

namespace QEL::SceneManagement {

using namespace engine;

constexpr int kSleepSeconds = 60;

bool SleeplessSceneBaseOffer::IsEmpty() const {
  if (!IsNeverSleepScreen()) return ScenesList().empty();
  SetNeverSleep(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() const {
  if (!ScenesList().empty()) return true;
  SetNeverSleep(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& currentScene, const std::string& targetScene) {
  if (targetScene != currentScene) SetNeverSleep(IsNotSleep(targetScene));
  return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool never) {
  Device::SetSleepTimeout(never ? Device::kNeverSleep : kSleepSeconds);
}

SleeplessSceneOffer::SleeplessSceneOffer() {
  for (const Scenes scene : EnumValues<Scenes>()) {
    if (scene >= Scenes::MainMenu && scene <= Scenes::BlowScaper) Utils::Add(_sleeplessScenes, scene);
  }
}

}  // namespace QEL::SceneManagement
