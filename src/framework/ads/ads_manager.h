#pragma once

#include <memory>
#include <string>

#include "engine/services/ad_network.h"
#include "framework/ads/base_banner_lifecycle.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/safe_event.h"

/// The game's one way to ads. It starts the ad network a few seconds after boot, owns the one banner view, shows
/// full-screen ads on request and keeps `AdsInterop`'s full-screen flag current. Nothing of the network ever calls back
/// inside a request: the earliest answer comes in the next frame.
namespace QEL::ADS::AdsManager {

/// The start-up hook: starts the network 5 game seconds after the boot scene has loaded.
void AwakeManager();
/// Starts the network's manager now.
void CreateManager();

/// Whether some kind of ad is enabled and this is a mobile platform.
bool IsAdsEnabled();
/// Whether every kind in `types` is enabled.
bool IsAdsEnabled(AdTypeFlags types);
/// Whether the started manager has the kind enabled.
bool IsAdsProcessing(engine::AdType type);
/// Whether an ad of the kind could be shown now. A rewarded ad is always "ready" while rewarded ads are off, since
/// the reward is then granted without one.
bool IsAdReady(engine::AdType type);
bool IsInterstitialReady();
bool IsRewardedReady();
/// Whether a full-screen ad covers the screen.
bool IsDisplayedInterstitial();
bool IsDisplayedRewardedVideo();
/// The network (and creative) that served the last ad of the kind; empty when none has.
std::string GetInfoLastActiveAd(engine::AdType type);

bool GetBannerVisible();
engine::AdSize GetAdSize();
engine::AdPosition GetAdPos();
engine::Vec2 GetBannerSizeInPX();

// These override the banner's rules until the screen begins to get dark for the next transition.
void ShowSmallBanner();
void ShowSmallBanner(engine::AdPosition position);
void HideSmallBanner();
void SetBannerPosition(engine::AdPosition position);
/// Moves the banner; the network keeps the size it has.
void RefreshSmallBanner(engine::AdPosition position, engine::AdSize size);
/// Drops the overrides and lets the scene's rules decide again.
void RefreshSmallBannerForCurrentScene();
/// The lifecycle's only way to the banner view.
void SetBannerActiveInternal(bool active);

/// The common way to a full-screen ad. Answers whether the request was taken care of: also when an ad already covers
/// the screen, and when a rewarded ad is asked for while rewarded ads are off (the reward follows in the next frame).
bool ShowInternal(engine::AdType type, engine::AdManager* manager);
/// Asks for an interstitial. With or without an ad, `AdsInterop` reports "not visible" in a later frame.
void ShowInterstitial();
bool ShowInterstitial(bool ignoreDelay);
/// Without an ad, `OnRewardedClosed` follows in the next frame.
bool ShowRewardedVideoAd();
bool ShowRewardedVideoAd(bool ignoreDelay);
/// Shows a rewarded ad and calls exactly one of the two when it ends: `successful` when it was watched to its end.
/// While an interstitial covers the screen there is nothing to join: `fail` follows in the next frame.
bool TryShowRewardedVideoAd(engine::Action successful, engine::Action fail);
/// The same; the last two are kept for older callers, and a reward while rewarded ads are off always succeeds.
bool TryShowRewardedVideoAd(engine::Action successful, engine::Action fail, bool successOnDisabled, bool notUsed);
/// A rewarded ad as `TryShowRewardedVideoAd`. No interstitial ever stands in for it.
void ShowRewardedAd(engine::Action success, engine::Action fail);
bool ShowRewardedElseInterAd(engine::Action successful, engine::Action fail, bool successOnDisabled = true);
/// A banner is shown by `ShowSmallBanner`; the others by `ShowInternal`.
bool Show(engine::AdType type);
/// The network's own interval is the only limit on interstitials; these keep their fixed answers for older callers.
inline bool IsInterDelayPassed() { return true; }
inline float GetInterDelayLeft() { return 0; }
inline void SetInterDelayDone() {}
/// Counts the network's interval between interstitials from now.
void ResetLastInterstitialTime();

/// The started managers: the main one, and one for the maker's own interstitials when no ads are enabled.
engine::AdManager* Manager();
engine::AdManager* Promo();

SafeEvent<bool>& OnAdsEnabled();
/// The kinds of ad that the player's choice enables; the same event as `AdsInterop`'s.
SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
SafeEvent<>& OnBannerShown();
SafeEvent<>& OnBannerHidden();
SafeEvent<>& OnInterstitialShown();
SafeEvent<>& OnInterstitialClosed();
SafeEvent<>& OnRewardedShown();
SafeEvent<>& OnRewardedClosed();
SafeEvent<>& OnRewardedComplete();
/// Told once the network has started; at once when it already has.
void OnMediationInitialized(engine::Action listener);

/// The banner's rules. The default ones are made on first use.
BaseBannerLifecycle& BannerLifecycle();
/// Puts other rules in place of the present ones, which end.
void SetBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle);

}  // namespace QEL::ADS::AdsManager

/// An older facade of the same calls, for code that still names it. The arguments it once needed are ignored.
namespace QEL::ADS::ManagerGoogle {

inline bool Show(engine::AdType type, int /*network*/ = 0) { return AdsManager::Show(type); }
inline bool IsAdmobEnabled() { return AdsManager::IsAdsEnabled(); }
inline void HideSmallBanner(int /*notUsed*/ = 0) { AdsManager::HideSmallBanner(); }
inline void ShowSmallBanner(int /*notUsed*/, engine::AdPosition position) { AdsManager::ShowSmallBanner(position); }
inline bool ShowInterstitial(int /*notUsed*/ = 0, bool /*ignoreDelay*/ = false) {
  return AdsManager::ShowInterstitial(false);
}
inline void ShowFullscreenBanner(int /*notUsed*/ = 0, bool /*ignoreDelay*/ = false) { AdsManager::ShowInterstitial(); }
inline bool ShowRewardedVideoAd(int /*notUsed*/ = 0, bool /*ignoreDelay*/ = false) {
  return AdsManager::ShowRewardedVideoAd(false);
}

}  // namespace QEL::ADS::ManagerGoogle
