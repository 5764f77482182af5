#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/services/ad_manager.h"
#include "framework/ui/canvas_constructor.h"

/// The ads tools of the developer menu: show ads on demand, force and move the banner, and see what each kind of ad
/// last did. While the menu is open the network's interval between interstitials is 0.
namespace QEL::ADS::HiddenMenuAdsExtension {

void AddDebugModeToggle(engine::Ref<engine::Object> parent);
void AddAdsInfo(std::string& info);
/// Builds the block below `contentHeight` and answers the new height. It needs no started network.
float OnCreateMenu(engine::Ref<engine::Object> content, float contentHeight);
void OnClosedMenu();
/// Shows an interstitial, and refreshes its last network once it has closed.
void OnShowInterstitial();

/// What the block shows of one kind of ad.
struct AdFormat {
  engine::AdType type = engine::AdType::Banner;
  bool completeCalled = false;
  engine::Ref<engine::Text> adStatus;
  engine::Ref<engine::Text> lastAdNetwork;
  engine::Ref<engine::Text> adReadyInfo;

  void UpdateLastNetwork(const std::string& network) const;
  void SetStatus(const std::string& status) const;
  void SetReady(const std::string& ready) const;
};

/// The block of the open menu, if there is one.
const AdFormat* Format(engine::AdType type);
/// The interval that the open menu set aside, if it could.
std::optional<int> SavedInterval();

}  // namespace QEL::ADS::HiddenMenuAdsExtension
