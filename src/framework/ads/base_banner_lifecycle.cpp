/*
 * Decides when and where the small banner is on screen by combining the scene's rules, the
 * overrides and the state of the fade. Overrides asked for during a fade are only stored, and
 * `OnScreenBecameFullyVisible` applies them through `RestoreImpression`. Showing takes two steps:
 * `ShowInternal` registers with `OrderedViewsManager`, and `OnVisibilityChanged` switches the
 * banner on when told that it is visible. Hiding switches it off directly.
 */
#include "framework/ads/base_banner_lifecycle.h"

#include "engine/core/enum_names.h"
#include "engine/device/device.h"
#include "engine/scene/stage.h"
#include "framework/ads/ads_manager.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/service_fade.h"

namespace QEL::ADS {

using namespace engine;

namespace {

constexpr auto kChannel = QELDebug::ADS;

}  // namespace

BaseBannerLifecycle::BaseBannerLifecycle() : BaseBannerLifecycle(nullptr) {}

BaseBannerLifecycle::BaseBannerLifecycle(BaseBannerLifecycle* previous) {
  if (previous) {
    // The old rules must leave before the new ones are added: rules of the same type count as
    // equal, and the fade would keep the old ones.
    ServiceFade::RemoveReceiver(previous);
    _visibleNow = previous->_visibleNow;
    _shouldVisible = previous->_shouldVisible;
    _visibleByAPI = previous->_visibleByAPI;
    _positionByAPI = previous->_positionByAPI;
    _screenIsFaded = previous->_screenIsFaded;
  }
  ServiceFade::AddReceiver(this);
}

void BaseBannerLifecycle::Show() {
  _visibleByAPI = true;
  Debug::Log(kChannel, "Force show banner until end of scene");
  if (_screenIsFaded) return;
  // A scene without a banner still names a place for one that its code asks for.
  SetPositionNative(GetPosition(Stage::ActiveScene()));
  ShowInternal();
}

void BaseBannerLifecycle::Hide() {
  _visibleByAPI = false;
  Debug::Log(kChannel, "Force hide banner until end of scene");
  if (!_screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
  _positionByAPI = position;
  Debug::Log(kChannel, "Force change banner position to {} until end of scene", EnumName(position));
  if (!_screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  ClearOverrides();
  RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
  if (_screenIsFaded) return;
  const std::string scene = Stage::ActiveScene();
  if (!IsVisible(scene)) return HideInternal();
  const AdPosition position = GetPosition(scene);
  Debug::Log(kChannel, "Banner can be visible with position {}", EnumName(position));
  // The position is set before showing, so that the banner doesn't appear at its former place
  // first.
  SetPositionNative(position);
  ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
  if (_visibleByAPI == true) return true;
  // `!_visibleByAPI` asks whether there is no override, not whether it is false. An override of
  // false therefore fails both tests and hides the banner, while an override of true has already
  // won, even in the boot scene.
  if (!_visibleByAPI && scene != SceneManagement::zero_scene && IsVisibleOnScene(scene)) return true;
  if (_visibleByAPI) {
    Debug::Log(kChannel, "Banner not visible: lifecycle is overridden until end of scene.");
  } else {
    Debug::Log(kChannel, "Banner not visible: Scene {} in lifecycle black list", scene);
  }
  return false;
}

AdPosition BaseBannerLifecycle::GetPosition(const std::optional<std::string>& scene) const {
  if (_positionByAPI != AdPosition::Undefined) return _positionByAPI;
  return scene ? GetPositionOnScene(*scene) : AdsManager::GetAdPos();
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
  if (&AdsManager::BannerLifecycle() != this) return false;  // replaced rules never show the banner
  if (!Device::IsMobile()) {
    Debug::Log(kChannel, "Banner not visible: current runtime platform not supported!");
    return false;
  }
  if (!AdsManager::Manager()) {
    Debug::Log(kChannel, "Banner not visible: the ad view is not created yet");
    return false;
  }
  if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) {
    Debug::Log(kChannel, "Banner not visible: the ads manager is disabled");
    return false;
  }
  return true;
}

void BaseBannerLifecycle::SetPositionNative(AdPosition position) {
  if (auto* manager = AdsManager::Manager()) manager->Banner(AdsManager::GetAdSize()).SetPosition(position);
  // Derived rules hear of the position even when there is no manager to move a banner.
  Debug::Guard(kChannel, "On position changed", [&] { OnPositionChanged(position); });
}

void BaseBannerLifecycle::ShowInternal() {
  // Set before the view is added, because `OnVisibilityChanged` ignores reports while this is
  // false.
  _shouldVisible = true;
  if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
  // Both flags are cleared before the view is removed, so that a report caused by the removal
  // changes nothing.
  _visibleNow = false;
  _shouldVisible = false;
  OrderedViewsManager::RemoveView(this);
  AdsManager::SetBannerActiveInternal(false);
}

void BaseBannerLifecycle::ClearOverrides() {
  _visibleByAPI.reset();
  _positionByAPI = AdPosition::Undefined;
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  if (!_shouldVisible || visible == _visibleNow) return;
  // Leaves before `_visibleNow` changes, so the same report can still take effect once a manager
  // exists.
  if (!AdsManager::Manager()) {
    return Debug::Warning(kChannel, "The banner was asked for, but the ad view is not created yet");
  }
  _visibleNow = visible;
  if (visible) {
    Debug::Log(kChannel, "The banner view is asked to show");
  } else {
    Debug::Log(kChannel, "Banner not visible: found view with higher order");
  }
  AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  // Overrides end as the fade begins, not as it lifts, so one that is set while the screen is dark
  // still holds in the scene that appears.
  ClearOverrides();
  _screenIsFaded = true;
  const AdPosition position = GetPositionOnScreenFade();
  if (position == AdPosition::Undefined) {
    Debug::Log(kChannel, "Banner Hidden on screen began to get dark");
    return HideInternal();
  }
  if (!IsAllowedToShow()) return;
  // A position for the fade keeps the banner on by driving the view directly, without asking
  // `OrderedViewsManager`.
  if (auto* manager = AdsManager::Manager()) manager->Banner(AdsManager::GetAdSize()).SetPosition(position);
  AdsManager::SetBannerActiveInternal(true);
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
  // Must come first, since `RestoreImpression` does nothing while the screen counts as faded.
  _screenIsFaded = false;
  RestoreImpression();
}

}  // namespace QEL::ADS
