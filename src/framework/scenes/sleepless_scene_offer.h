#pragma once

#include "framework/scenes/scene_offer.h"

namespace QEL::SceneManagement {

/// Keeps the screen awake in its listed scenes. It never takes a transition.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  int Priority() const final { return 80; }
  bool IsEmpty() const final;
  bool IsValid() const final;
  OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) final;

  /// Keeps the screen on, or lets it sleep after a minute.
  static void SetNeverSleep(bool never);
  static void SetSleepTimeout(bool never) { SetNeverSleep(never); }

 protected:
  /// True keeps the screen awake in every scene.
  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& targetScene) const { return ScenesList().contains(targetScene); }
};

/// The game's list: the catalogue from the main menu to the blow-ring race.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
 public:
  SleeplessSceneOffer();
  const SceneNames& ScenesList() const override { return _sleeplessScenes; }

 private:
  SceneNames _sleeplessScenes;
};

}  // namespace QEL::SceneManagement
