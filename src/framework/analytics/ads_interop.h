#pragma once

#include "framework/core/safe_event.h"

namespace QEL::ADS {

/// A set of kinds of ad. The numbers are stored in saves.
enum class AdTypeFlags {
  None = 0,
  Small = 1,
  Interstitial = 2,
  Rewarded = 4,
  Native = 8,
  MediumRectangle = 16,
  Everything = 31,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}

/// What the rest of the framework knows of ads, without depending on the module that shows them.
namespace Core::AdsInterop {

/// Says which kinds of ad can be shown, and answers those of them that the stored choice allows.
AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds);

AdTypeFlags SupportedAds();
void SetSupportedAds(AdTypeFlags flags);

AdTypeFlags EnabledAds();
/// Enables those of the kinds that are supported. A change is stored and announced.
void SetEnabledAds(AdTypeFlags flags);
SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
/// Whether some kind is enabled and this is a mobile platform.
bool AllowAdditionalAd();

/// Whether ads are asked to play without sound.
bool MuteSounds();
void SetMuteSounds(bool mute);
SafeEvent<bool>& OnMuteSoundsChanged();

bool IsFullscreenAdVisible();
/// Announces the value even when it is unchanged: "not visible" is also how a request without an ad is answered.
void SetFullscreenAdVisible(bool visible);
SafeEvent<bool>& OnFullscreenAdVisibilityChanged();

}  // namespace Core::AdsInterop
}  // namespace QEL::ADS

namespace QEL {
namespace AdsInterop = ADS::Core::AdsInterop;
}
