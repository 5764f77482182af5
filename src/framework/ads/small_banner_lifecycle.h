#pragma once

#include <map>

#include "framework/ads/base_banner_lifecycle.h"
#include "framework/scenes/scene_names.h"

namespace QEL::ADS {

/// The game's banner rules: no banner where it would cover play, and a corner of its own where the bottom is busy.
class SmallBannerLifecycle final : public SmallBannerAdLifecycle {
 public:
  using SmallBannerAdLifecycle::SmallBannerAdLifecycle;

  /// The start-up hook: these rules take over from the framework's.
  static void StaticAwake();

  SceneNames not_allowed_scenes = {"RateMeScene", "RollerCoasterScene", "IceCreamScene", "BeachFeeding", "SplashScene"};
  std::map<std::string, engine::AdPosition, std::less<>> position_override_scenes = {
      {"StartVideo", engine::AdPosition::BottomCenter},          {"BigPoolScene", engine::AdPosition::BottomRight},
      {"SiegeSandCastleScene", engine::AdPosition::BottomRight}, {"FishingScene", engine::AdPosition::BottomLeft},
      {"IceCreamScene", engine::AdPosition::BottomLeft},         {"ResqueTowerScene", engine::AdPosition::BottomLeft},
      {"RollerCoasterScene", engine::AdPosition::TopCenter},
  };

 protected:
  bool IsVisibleOnScene(const std::string& scene) const override { return !not_allowed_scenes.contains(scene); }
  engine::AdPosition GetPositionOnScene(const std::string& scene) const override;
};

}  // namespace QEL::ADS
