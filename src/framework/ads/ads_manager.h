#pragma once

#include "framework/ads/base_banner_lifecycle.h"
#include "framework/core/safe_event.h"

/// The game's one way to ads.
namespace QEL::ADS::AdsManager {

/// Asks for an interstitial. With or without an ad, `AdsInterop` reports "not visible" in a later frame.
void ShowInterstitial();
SafeEvent<>& OnInterstitialClosed();

// These override the banner's rules until the screen begins to get dark for the next transition.
void ShowSmallBanner();
void HideSmallBanner();
void SetBannerPosition(engine::AdPosition position);

/// The banner's rules.
BaseBannerLifecycle& BannerLifecycle();

}  // namespace QEL::ADS::AdsManager
