/*
 * Keeps the shared state of ads: which kinds are supported and enabled, whether sound is muted and
 * whether a full-screen ad is up. Other code reads it through plain functions and subscribes to
 * the events beside them. A setter that has an event stores the new value before raising it, so a
 * listener that reads back sees the new state. Only the choice of enabled kinds is kept in the
 * preferences.
 */
#include "framework/analytics/ads_interop.h"

#include "engine/core/global.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"

namespace QEL::ADS::Core::AdsInterop {

using namespace engine;

namespace {

constexpr char kEnabledAdsKey[] = "typesadsavailable";
constexpr char kLegacyDisabledKey[] = "AdmobDisabled";

/// The stored flags act as one switch: any of them allows all that is supported.
AdTypeFlags StoredChoice(AdTypeFlags supported, AdTypeFlags current) {
  // This key decides alone when it is present: a stored 2 with all 31 supported gives 31, a stored
  // 0 gives none.
  if (Preferences::HasKey(kEnabledAdsKey)) {
    return Preferences::GetInt(kEnabledAdsKey) != 0 ? supported : AdTypeFlags::None;
  }
  if (Preferences::GetInt(kLegacyDisabledKey) != 0) return AdTypeFlags::None;
  return current != AdTypeFlags::None ? current : supported;
}

// The member supported must be declared before enabled, whose initial value is computed from it.
struct State {
  AdTypeFlags supported = AdTypeFlags::Everything;
  AdTypeFlags enabled = StoredChoice(supported, AdTypeFlags::None);
  bool muteSounds = false;
  bool fullscreenAdVisible = false;
  SafeEvent<AdTypeFlags> enabledAdsChanged;
  SafeEvent<bool> muteSoundsChanged;
  SafeEvent<bool> fullscreenAdVisibilityChanged;
};

}  // namespace

AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds) {
  State& state = Global<State>();
  state.supported = supportedAds;
  const AdTypeFlags choice = StoredChoice(supportedAds, state.enabled);
  // From None the choice is taken over without being stored or announced; any other state goes
  // through SetEnabledAds, which does both on a change.
  if (state.enabled == AdTypeFlags::None) {
    state.enabled = choice;
  } else {
    SetEnabledAds(choice);
  }
  return choice;
}

AdTypeFlags SupportedAds() { return Global<State>().supported; }
void SetSupportedAds(AdTypeFlags flags) { Global<State>().supported = flags; }

AdTypeFlags EnabledAds() { return Global<State>().enabled; }

void SetEnabledAds(AdTypeFlags flags) {
  // With Interstitial and Rewarded supported (6), a request for Small and Rewarded (5) leaves
  // Rewarded (4).
  flags = flags & SupportedAds();
  if (std::exchange(Global<State>().enabled, flags) == flags) return;
  Preferences::SetInt(kEnabledAdsKey, static_cast<int>(flags));
  Preferences::DeleteKey(kLegacyDisabledKey);
  NextFrameCall::SavePrefs();
  OnEnabledAdsChanged().Invoke(flags);
}

SafeEvent<AdTypeFlags>& OnEnabledAdsChanged() { return Global<State>().enabledAdsChanged; }

bool AllowAdditionalAd() { return EnabledAds() != AdTypeFlags::None && Device::IsMobile(); }

bool MuteSounds() { return Global<State>().muteSounds; }

void SetMuteSounds(bool mute) {
  if (std::exchange(Global<State>().muteSounds, mute) != mute) OnMuteSoundsChanged().Invoke(mute);
}

SafeEvent<bool>& OnMuteSoundsChanged() { return Global<State>().muteSoundsChanged; }

bool IsFullscreenAdVisible() { return Global<State>().fullscreenAdVisible; }

void SetFullscreenAdVisible(bool visible) {
  Global<State>().fullscreenAdVisible = visible;
  OnFullscreenAdVisibilityChanged().Invoke(visible);
}

SafeEvent<bool>& OnFullscreenAdVisibilityChanged() { return Global<State>().fullscreenAdVisibilityChanged; }

}  // namespace QEL::ADS::Core::AdsInterop
