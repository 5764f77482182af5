#include "framework/ads/ads_manager.h"

#include "engine/core/global.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"

namespace QEL::ADS::AdsManager {

using namespace engine;

namespace {

struct State {
  BaseBannerLifecycle bannerLifecycle;
  SafeEvent<> interstitialClosed;
};

void CallbackInterstitialClosed() {
  Debug::Log(QELDebug::ADS, "Callback Interstitial Ad Closed");
  OnInterstitialClosed().Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

}  // namespace

void ShowInterstitial() {
  if (AdsInterop::IsFullscreenAdVisible()) {
    return Debug::Error(QELDebug::ADS, "Show Interstitial failed: Fullscreen Ad already visible");
  }
  Debug::Log(QELDebug::ADS, "Show Interstitial failed. Ad not ready.");
  NextFrameCall::Add(&CallbackInterstitialClosed);
}

SafeEvent<>& OnInterstitialClosed() { return Global<State>().interstitialClosed; }

void ShowSmallBanner() { BannerLifecycle().Show(); }
void HideSmallBanner() { BannerLifecycle().Hide(); }
void SetBannerPosition(AdPosition position) { BannerLifecycle().SetPositionInternal(position); }

BaseBannerLifecycle& BannerLifecycle() { return Global<State>().bannerLifecycle; }

}  // namespace QEL::ADS::AdsManager
