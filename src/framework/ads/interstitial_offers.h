#pragma once

#include <optional>
#include <vector>

#include "framework/scenes/scene_offer.h"
#include "framework/scenes/scenes.h"

namespace QEL::ADS {

/// Shows an interstitial behind the fade when a scene is left that is not on its list.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() const override { return false; }
  bool IsValid() const override { return true; }
  int Priority() const override { return -300; }
  OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) override;
  const SceneNames& ScenesList() const override;

  /// Never after the boot scene, nor after a listed one.
  virtual bool CanBeShown(const std::string& currentScene) const;

 protected:
  /// The scenes after which none is shown; none means no restriction.
  virtual const SceneNames* NotAllowedScenes() const = 0;
  virtual void OnShow(const std::string& /*currentScene*/) {}
};

/// The game's gate: no interstitial on leaving the menus, the rate-me dialogue or the opening film.
class InterstitialAdsOffer final : public InterstitialAdsBaseOffer {
 public:
  SceneNames not_allowed_interstitial = {"None", "MainMenu", "RateMeScene", "StartVideo"};

 protected:
  const SceneNames* NotAllowedScenes() const override { return &not_allowed_interstitial; }
};

/// Shows the maker's own interstitial, from the second manager, after listed scenes while no ads are enabled. An
/// offer without scenes is never registered.
class PremiumInterAdBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() const override { return !ShowAfterScenes() || ShowAfterScenes()->empty(); }
  bool IsValid() const override { return true; }
  int Priority() const override { return -290; }
  OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) override;
  const SceneNames& ScenesList() const override;
  virtual bool CanBeShown(const std::string& currentScene) const;

 protected:
  /// The scenes after which it may show.
  virtual const SceneNames* ShowAfterScenes() const = 0;
};

/// The game's promotional gate, which lists no scene.
class PremiumInterAdOffer final : public PremiumInterAdBaseOffer {
 public:
  SceneNames showInterAfterScenes;

 protected:
  const SceneNames* ShowAfterScenes() const override { return &showInterAfterScenes; }
};

/// A scene-to-scene transition; equal when both names are.
struct SceneTransition {
  std::string currentScene;
  std::string targetScene;

  bool operator==(const SceneTransition&) const = default;
};

/// Can restrict interstitials to listed transitions. As made, it restricts nothing.
class InterstitialAdsShopOffer final : public ISceneOffer {
 public:
  bool IsEmpty() const override { return false; }
  bool IsValid() const override { return true; }
  int Priority() const override { return -200; }
  OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) override;
  const SceneNames& ScenesList() const override;

  void AddSceneToAllowedInterstitialTransition(Scenes current, Scenes target);
  void AddSceneToAllowedInterstitialTransition(SceneTransition transition);

  bool isAllowedInterstitial = true;
  std::vector<SceneTransition> allowedTransitionForAds;
};

}  // namespace QEL::ADS
