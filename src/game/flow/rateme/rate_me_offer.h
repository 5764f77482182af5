#pragma once

#include "engine/ui/image.h"
#include "framework/rateme/rate_me_components.h"
#include "framework/rateme/rate_me_offer.h"

namespace Game {

/// Asks for a rating on the 3rd and the 6th exit from a mini-game in a run, at most twice on an install.
class RateMeOffer final : public QEL::RateMePlugin::RataMeBaseOffer {
 public:
  std::string OfferScene() const override { return "RateMeScene"; }
  const QEL::SceneNames& ScenesList() const override { return rate_me_after_end; }

  QEL::SceneNames rate_me_after_end = {"BeachFeeding",    "BigPoolScene",         "DownhillAlongTheRiver",
                                       "FishingScene",    "IceCreamScene",        "ResqueTowerScene",
                                       "SandBoxScene",    "SiegeSandCastleScene", "SmallPoolScene",
                                       "WaterVolleyball", "WaterGunScene",        "WaterCrossing",
                                       "CafeScene"};

 protected:
  bool CanBeShown(const std::string& currentScene) override;
  bool OnClose() override;

 private:
  int _sceneCounter = 0;
};

/// The game's star: a filled picture when lit, a hollow one when not.
class RateMeStar final : public QEL::RateMePlugin::StarScript {
 public:
  void Describe(engine::Fields& fields) override;
  void SetActive(bool active) override;

 private:
  engine::Asset<engine::Picture> _filledStar;
  engine::Asset<engine::Picture> _emptyStar;
};

/// The game's panel: it takes its place among the pop-ups, asks aloud and lets its stars beckon until one is touched.
class RateMePanel final : public engine::Component, public QEL::IOrderedView {
 public:
  void Describe(engine::Fields& fields) override;
  void OnVisibilityChanged(bool visible) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StarTouched();

  engine::Ref<engine::Animator> _starsAnimator;
  int _order = 0;
};

}  // namespace Game
