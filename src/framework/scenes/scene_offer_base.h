#pragma once

#include "engine/core/owner.h"
#include "framework/scenes/scene_offer.h"

namespace QEL {

/// An offer with a scene of its own, to which it redirects now and then when one of its listed scenes is left.
class SceneOfferBase : public engine::Owner, public ISceneOffer {
 public:
  /// Game seconds between two shows.
  static constexpr float default_interval = 65;

  std::string OfferScene() const override = 0;
  bool IsValid() const override { return true; }
  bool IsEmpty() const override;
  OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) final;

  /// The offer's scene calls this when it is finished; the game then goes on to where it was going.
  virtual void OnComplete();

  bool IsDelayShowPassed(const std::string& currentScene) const;

 protected:
  /// By default: the device is online, and the scene is listed.
  virtual bool CanBeShown(const std::string& currentScene);
  virtual float Interval(const std::string& /*currentScene*/) const { return default_interval; }
  /// The last word before the redirection; `Skipped` calls it off.
  virtual OfferReply OnShow(const std::string& /*currentScene*/) { return OfferReply::ShownNoAds; }
  /// After `OnComplete`.
  virtual bool OnClose() { return false; }

  /// Where the running transition leads.
  static std::string TargetScene();
  static bool IsInvalidScenesList(const SceneNames& scenes) { return scenes.empty(); }
  static bool IsInvalidOfferScene(const std::string& scene);

  /// The game time at which it was last completed.
  float _lastShowTime = std::numeric_limits<float>::lowest();
  /// Whether it may also be shown when a scene is reloaded.
  bool _allowOnSameScene = false;
};

}  // namespace QEL
