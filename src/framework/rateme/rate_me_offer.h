#pragma once

#include "framework/scenes/scene_offer_base.h"

namespace QEL::RateMePlugin {

/// The rate-me dialogue as a scene offer: on leaving a listed scene, the transition goes to the dialogue's scene, and
/// on to where it was going once the dialogue is done. Only phones and tablets register it.
class RataMeBaseOffer : public SceneOfferBase {
 public:
  RataMeBaseOffer() { _allowOnSameScene = true; }

  int Priority() const override { return 50; }
  bool IsEmpty() const override;

  /// A line for the developer menu's build information.
  static void AddRateMeInfoToHiddenMenu(std::string& infoBuilder);

 protected:
  bool CanBeShown(const std::string& currentScene) override;
  OfferReply OnShow(const std::string& currentScene) override;

  virtual bool ExtraConditions(const std::string& /*currentScene*/, const std::string& /*targetScene*/) { return true; }
  virtual void OnShowDialog(const std::string& /*currentScene*/, const std::string& /*targetScene*/) {}
  virtual bool IsCanBeShown(const std::string& /*currentScene*/) { return true; }

 private:
  void OnCloseDialog(bool positive);
};

}  // namespace QEL::RateMePlugin
