/*
 * Starts the ad network after a delay and stands between the game and its ads. A show request
 * passes through ShowInternal to the manager; the network's answers come back through handlers
 * wrapped by Answer, which tell the game's events and free the screen. One global State holds the
 * managers, the banner and the listeners, while AdsInterop keeps the flag that lets only one
 * full-screen ad up at a time. Requests made before CreateManager has succeeded find no manager
 * and mostly end in a close or a failure on the next frame.
 */
#include "framework/ads/ads_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/global.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/ads/last_page_ad.h"
#include "framework/ads/revenue_level_analytics.h"
#include "framework/core/debug.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"

namespace QEL::ADS::AdsManager {

using namespace engine;

namespace {

constexpr auto kChannel = QELDebug::ADS;
constexpr char kLastNetworkPrefs[] = "LastActiveNetwork";
constexpr float kStartDelay = 5;

struct State {
  /// Ends every subscription to the network with the run.
  Owner lifetime;
  std::shared_ptr<AdManager> current;
  std::shared_ptr<AdManager> promo;
  // Not owned here: it is taken from `current`, and is null until that has started.
  BannerView* bannerView = nullptr;
  std::unique_ptr<BaseBannerLifecycle> bannerLifecycle;
  std::vector<Action> mediationInitialized;
  SafeEvent<bool> adsEnabled;
  SafeEvent<> bannerShown, bannerHidden;
  SafeEvent<> interstitialShown, interstitialClosed;
  SafeEvent<> rewardedShown, rewardedClosed, rewardedCompleted;
  // Listeners for a single rewarded ad. Each outcome runs one list and clears the other, so a
  // caller hears either success or failure, not both.
  SafeEvent<> rewardedSuccessfulOnce, rewardedFailOnce;
  AdSize bannerSize = AdSize::None;
  /// The kind of the full-screen ad that covers the screen, while `AdsInterop` says that one does.
  AdType fullscreenType = AdType::Interstitial;
  /// Whether a show request is being handed to the network, which must not answer before it returns.
  int showing = 0;
};

State& Get() { return Global<State>(); }

AdTypeFlags FlagOf(AdType type) {
  switch (type) {
    case AdType::Banner:
      return AdTypeFlags::Small;
    case AdType::Interstitial:
      return AdTypeFlags::Interstitial;
    case AdType::Rewarded:
      return AdTypeFlags::Rewarded;
  }
  return AdTypeFlags::None;
}

/// A network's answer: at once, unless it came while a request was being handed over.
template <class... Args>
Callback<Args...> Answer(void (*handle)(Args...)) {
  // While ShowInternal hands a request over, an answer waits for the next frame, with its
  // arguments copied so that references do not dangle. Without this, a failure reported at once
  // would reach rewardedFailOnce before TryShowRewardedVideoAd had added its listener.
  return {Get().lifetime, [handle](Args... args) {
            if (Get().showing == 0) return handle(args...);
            NextFrameCall::Add({kForever, [handle, args...] { handle(args...); }});
          }};
}

void CallbackSaveImpression(const AdImpression& meta) {
  std::string served = meta.network;
  // Network "net" with creative "42" is stored as "net(42)", under one key for each ad type;
  // GetInfoLastActiveAd reads it back.
  if (!meta.creativeId.empty()) served += "(" + meta.creativeId + ")";
  Preferences::SetString(kLastNetworkPrefs + EnumName(meta.type), served);
  RevenueLevelAnalytics::Collect(meta);
}

void CallbackBannerImpression(const AdImpression& meta) {
  Debug::Log(kChannel, "Callback Banner Ad Shown");
  CallbackSaveImpression(meta);
}

void CallbackBannerFail(const std::string& error) {
  Debug::Log(kChannel, "Callback Banner Ad Failed to Show with error: {}", error);
}

void CallbackInterstitialClosed() {
  Debug::Log(kChannel, "Callback Interstitial Ad Closed");
  // These listeners run while the screen still counts as covered, so a full-screen ad requested
  // from one of them is not started.
  OnInterstitialClosed().Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackInterstitialFail(const std::string& error) {
  Debug::Warning(kChannel, "Interstitial Ad Failed to Show: {}", error);
  // Freed before the listeners run, so one of them may ask for another ad.
  AdsInterop::SetFullscreenAdVisible(false);
  OnInterstitialClosed().Invoke();
}

void CallbackRewardCompleted() {
  Debug::Log(kChannel, "Callback Rewarded Ad Completed");
  // The close that follows runs whatever is left in rewardedFailOnce, so that list must be emptied
  // here, or a player who earned the reward would be reported as failed too.
  Get().rewardedFailOnce.Clear();
  Get().rewardedSuccessfulOnce.InvokeAndClear();
  OnRewardedComplete().Invoke();
}

void CallbackRewardFail(const std::string& error) {
  Debug::Warning(kChannel, "Rewarded Ad Failed to Show: {}", error);
  AdsInterop::SetFullscreenAdVisible(false);
  Get().rewardedSuccessfulOnce.Clear();
  Get().rewardedFailOnce.InvokeAndClear();
  OnRewardedClosed().Invoke();
}

void CallbackRewardClosed() {
  Debug::Log(kChannel, "Callback Rewarded Ad Closed");
  ResetLastInterstitialTime();
  Get().rewardedSuccessfulOnce.Clear();
  // Finds listeners only if no completion came first: closing an ad early counts as a failure.
  Get().rewardedFailOnce.InvokeAndClear();
  OnRewardedClosed().Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void CallEnabledAdsChanged(AdTypeFlags flags) {
  Debug::Log(kChannel, "Call Enabled Ads Changed to {}", static_cast<int>(flags));
  if (auto* manager = Manager()) {
    for (const AdType type : EnumValues<AdType>()) manager->SetEnabled(type, (flags & FlagOf(type)) == FlagOf(type));
  }
  // Listeners get the answer of AllowAdditionalAd, not the flags that came in.
  OnAdsEnabled().Invoke(IsAdsEnabled());
}

void CallMuteSoundsChanged(bool mute) {
  Debug::Log(kChannel, "Call Mute Sounds Changed to {}", mute ? "True" : "False");
  Service<AdNetwork>().settings.muteSounds = mute;
}

void MediationInitialized() {
  // The list is taken out before the loop, so each listener runs once and one that registers
  // another does not disturb the iteration.
  for (const Action& listener : std::exchange(Get().mediationInitialized, {})) {
    Debug::Guard(kChannel, "Mediation initialized", listener);
  }
}

void Subscribe(AdManager& manager) {
  AdEvents& interstitial = manager.Events(AdType::Interstitial);
  AdEvents& rewarded = manager.Events(AdType::Rewarded);
  interstitial.opening.Add(Answer(&CallbackSaveImpression));
  rewarded.opening.Add(Answer(&CallbackSaveImpression));
  interstitial.failedToShow.Add(Answer(&CallbackInterstitialFail));
  interstitial.closed.Add(Answer(&CallbackInterstitialClosed));
  rewarded.failedToShow.Add(Answer(&CallbackRewardFail));
  rewarded.completed.Add(Answer(&CallbackRewardCompleted));
  rewarded.closed.Add(Answer(&CallbackRewardClosed));
}

}  // namespace

void AwakeManager() {
  AwakeStatic::Done();
  Debug::SetEnabled(kChannel, Service<AdNetwork>().settings.debugMode);
  // Until this call comes, Manager() is null and there is no banner view.
  DelayedCallHandler::DelayedCallScaled(&CreateManager, kStartDelay);
}

void CreateManager() {
  State& state = Get();
  // A second call does nothing once a manager runs; after a failed start, `current` is still null
  // and a new call tries again.
  if (state.current) return;
  AdNetwork& network = Service<AdNetwork>();
  network.RestartInterstitialInterval();
  network.settings.allowInterstitialsWhenVideoIsCheaper = true;
  // The network hears of a change only; the game may have been muted long before it started.
  network.settings.muteSounds = AdsInterop::MuteSounds();

  const AdPreset preset = network.Preset();
  // A size already set wins over the preset's, and AdSize::Banner is the last resort, so the view
  // is not created with None.
  if (state.bannerSize == AdSize::None) state.bannerSize = preset.bannerSize;
  if (state.bannerSize == AdSize::None) state.bannerSize = AdSize::Banner;

  const auto allowed = static_cast<AdTypeFlags>(preset.allowedTypes);
  if (allowed == AdTypeFlags::None) {
    // A desktop's network has no ads at all; asking for the player's choice now would store "none" for good.
    return Debug::Log(kChannel, "The ad network offers no ads here, so none is started");
  }
  // Masked again, so that no type outside the preset is switched on, whatever the answer holds.
  const AdTypeFlags enabled = AdsInterop::InitAndGetAd(allowed) & allowed;
  AdManagerOptions options{
      .managerIndex = 0,
      .enabledTypes = static_cast<unsigned>(enabled),
      .extras = {{"data_processing", "LDU"},
                 {"advertiser_tracking", network.settings.consent == AdConsent::Denied ? "0" : "1"}},
  };
  try {
    state.current = network.Start(options, {state.lifetime, &MediationInitialized});
  } catch (const AdNetwork::Unsupported& unsupported) {
    return Debug::Error(kChannel, "{}", unsupported.what());
  } catch (...) {
    return Debug::Exception(kChannel, "Initialization");
  }
  // Start may also give no manager without throwing; everything below needs one.
  if (!state.current) return;

  AdsInterop::OnEnabledAdsChanged().Add({state.lifetime, &CallEnabledAdsChanged});
  AdsInterop::OnMuteSoundsChanged().Add({state.lifetime, &CallMuteSoundsChanged});

  state.bannerView = &state.current->Banner(state.bannerSize);
  state.bannerView->events.opening.Add(Answer(&CallbackBannerImpression));
  state.bannerView->events.failedToShow.Add(Answer(&CallbackBannerFail));
  state.bannerView->events.failedToLoad.Add(Answer(&CallbackBannerFail));
  Subscribe(*state.current);
  state.current->SetAppReturnAdsEnabled(true);

  RevenueLevelAnalytics::Init();
  if (enabled != AdTypeFlags::None && !state.current->IsTestAdMode()) LastPageAd::Init();
  BannerLifecycle().RestoreImpression();

  // The second manager is for players who have every ad type off, and only if the preset counts
  // two or more. It gets interstitials alone, and its impressions are not saved or collected as
  // those of `current` are. Its closes and failures share the handlers above, so they free the
  // screen as well.
  if (preset.managerCount >= 2 && enabled == AdTypeFlags::None) {
    const AdManagerOptions promo{.managerIndex = 1, .enabledTypes = static_cast<unsigned>(AdTypeFlags::Interstitial)};
    Debug::Guard(kChannel, "Initialization", [&] { state.promo = network.Start(promo, nullptr); });
    if (state.promo) {
      state.promo->Events(AdType::Interstitial).failedToShow.Add(Answer(&CallbackInterstitialFail));
      state.promo->Events(AdType::Interstitial).closed.Add(Answer(&CallbackInterstitialClosed));
    }
  }
}

bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }

// All the types asked for must be on: with only Small enabled, Small together with Interstitial
// gives false. None gives true.
bool IsAdsEnabled(AdTypeFlags types) { return (AdsInterop::EnabledAds() & types) == types; }

bool IsAdsProcessing(AdType type) { return Manager() && Manager()->IsEnabled(type); }

bool IsAdReady(AdType type) {
  // With rewarded ads off, ShowInternal grants the reward without an ad, so one is ready even when
  // there is no manager.
  if (type == AdType::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
  if (type == AdType::Banner) return Get().bannerView && Get().bannerView->IsReady();
  return Manager() && Manager()->IsReady(type);
}

bool IsInterstitialReady() { return IsAdReady(AdType::Interstitial); }
bool IsRewardedReady() { return IsAdReady(AdType::Rewarded); }
// This and the next answer for a full-screen ad of either kind; State::fullscreenType tells which
// it is.
bool IsDisplayedInterstitial() { return AdsInterop::IsFullscreenAdVisible(); }
bool IsDisplayedRewardedVideo() { return AdsInterop::IsFullscreenAdVisible(); }

std::string GetInfoLastActiveAd(AdType type) { return Preferences::GetString(kLastNetworkPrefs + EnumName(type)); }

bool GetBannerVisible() { return BannerLifecycle().IsVisible(); }
// Until there is a view, this and the next two answer with defaults: a standard banner, bottom
// centre, of zero size.
AdSize GetAdSize() { return Get().bannerView ? Get().bannerView->Size() : AdSize::Banner; }
AdPosition GetAdPos() { return Get().bannerView ? Get().bannerView->Position() : AdPosition::BottomCenter; }
Vec2 GetBannerSizeInPX() { return Get().bannerView ? Get().bannerView->PixelRect().Size() : Vec2(); }

void ShowSmallBanner() { BannerLifecycle().Show(); }

void ShowSmallBanner(AdPosition position) {
  SetBannerPosition(position);
  ShowSmallBanner();
}

void HideSmallBanner() { BannerLifecycle().Hide(); }
void SetBannerPosition(AdPosition position) { BannerLifecycle().SetPositionInternal(position); }
void RefreshSmallBanner(AdPosition position, AdSize /*size*/) { SetBannerPosition(position); }
void RefreshSmallBannerForCurrentScene() { BannerLifecycle().RefreshForCurrentScene(); }

void SetBannerActiveInternal(bool active) {
  BannerView* view = Get().bannerView;
  if (active && view) {
    view->SetActive(true);  // first, so that those told can measure it
    OnBannerShown().Invoke();
    return;
  }
  // Told before the view goes, so listeners can still measure it. A request to show that finds no
  // view ends here too, and is reported as hidden.
  OnBannerHidden().Invoke();
  if (view) view->SetActive(false);
}

// True means that the request needs no further answer from the caller, not that a new ad is up: it
// also covers an ad already on screen and a reward granted without one. On false no event has been
// raised, and callers that promise a close must send it themselves.
bool ShowInternal(AdType type, AdManager* manager) {
  if (type != AdType::Interstitial && type != AdType::Rewarded) return false;
  const std::string name = EnumName(type);
  if (AdsInterop::IsFullscreenAdVisible()) {
    Debug::Error(kChannel, "Show {} failed: Fullscreen Ad already visible", name);
    return true;
  }
  if (type == AdType::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    Debug::Log(kChannel, "Rewarded ads are off: the reward is granted without one");
    // Put off to the next frame so that the caller can add its listeners first. Completion must
    // come before the close, which would otherwise count as a failure.
    NextFrameCall::Add([] {
      CallbackRewardCompleted();
      CallbackRewardClosed();
    });
    return true;
  }
  if (!manager) {
    // Only a phone or a tablet ever has a network; elsewhere this is the normal answer.
    if (Device::IsMobile()) Debug::Error(kChannel, "Show {} failed: Ads Manager bridge not created", name);
    if (!Device::IsMobile()) Debug::Log(kChannel, "Show {} failed: Ads Manager bridge not created", name);
    return false;
  }
  if (!manager->IsReady(type)) {
    Debug::Log(kChannel, "Show {} failed. Ad not ready.", name);
    return false;
  }
  // Set before the flag, since the type has a meaning only while the flag is up.
  Get().fullscreenType = type;
  AdsInterop::SetFullscreenAdVisible(true);
  (type == AdType::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
  Debug::Log(kChannel, "Call Show {}", name);
  // Until the decrement, answers made by Answer are put off, so the ad's end cannot be handled
  // before this function has returned.
  ++Get().showing;
  Debug::Guard(kChannel, "Show " + name, [&] { manager->Show(type); });
  --Get().showing;
  return true;
}

void ShowInterstitial() { ShowInterstitial(false); }

bool ShowInterstitial(bool /*ignoreDelay*/) {
  const bool shown = ShowInternal(AdType::Interstitial, Manager());
  // Code that waits for the close goes on even when no ad came, but never from within this call.
  if (!shown) NextFrameCall::Add(&CallbackInterstitialClosed);
  return shown;
}

bool ShowRewardedVideoAd() {
  const bool shown = ShowInternal(AdType::Rewarded, Manager());
  // Runs the failure listeners and the closed event, as if an ad had been shut early.
  if (!shown) NextFrameCall::Add(&CallbackRewardClosed);
  return shown;
}

bool TryShowRewardedVideoAd(Action successful, Action fail) {
  State& state = Get();
  if (AdsInterop::IsFullscreenAdVisible() && state.fullscreenType == AdType::Rewarded) {
    Debug::Warning(kChannel, "Rewarded video ad already displayed, subscribed to current shown.");
    state.rewardedSuccessfulOnce.Add(std::move(successful));
    state.rewardedFailOnce.Add(std::move(fail));
    return true;
  }
  // The flag is tested first because ShowInternal also returns true when an ad is already up; the
  // listeners would then wait on an interstitial. They are added only after success, which works
  // because answers are held back until later.
  if (!AdsInterop::IsFullscreenAdVisible() && ShowInternal(AdType::Rewarded, Manager())) {
    state.rewardedSuccessfulOnce.Add(std::move(successful));
    state.rewardedFailOnce.Add(std::move(fail));
    return true;
  }
  // An interstitial's end is no reward: only this caller hears of the failure, and the shown ad keeps the screen.
  if (AdsInterop::IsFullscreenAdVisible()) {
    NextFrameCall::Add(std::move(fail));
    return false;
  }
  // The close on the next frame runs this listener; `successful` is dropped unused.
  state.rewardedFailOnce.Add(std::move(fail));
  NextFrameCall::Add(&CallbackRewardClosed);
  return false;
}

bool TryShowRewardedVideoAd(Action successful, Action fail, bool /*successOnDisabled*/, bool /*notUsed*/) {
  return TryShowRewardedVideoAd(std::move(successful), std::move(fail));
}

void ShowRewardedAd(Action success, Action fail) { TryShowRewardedVideoAd(std::move(success), std::move(fail)); }

bool ShowRewardedElseInterAd(Action successful, Action fail, bool /*successOnDisabled*/) {
  // No interstitial is tried when there is no rewarded ad; the outcome is that of
  // TryShowRewardedVideoAd.
  return TryShowRewardedVideoAd(std::move(successful), std::move(fail));
}

bool Show(AdType type) {
  // Unlike ShowInterstitial and ShowRewardedVideoAd, this sends no close after a false. For a
  // banner the answer is true even if there is no view yet.
  if (type != AdType::Banner) return ShowInternal(type, Manager());
  ShowSmallBanner();
  return true;
}

bool ShowRewardedVideoAd(bool /*ignoreDelay*/) { return ShowRewardedVideoAd(); }

void ResetLastInterstitialTime() { Service<AdNetwork>().RestartInterstitialInterval(); }

AdManager* Manager() { return Get().current.get(); }
AdManager* Promo() { return Get().promo.get(); }

SafeEvent<bool>& OnAdsEnabled() { return Get().adsEnabled; }
SafeEvent<AdTypeFlags>& OnEnabledAdsChanged() { return AdsInterop::OnEnabledAdsChanged(); }
SafeEvent<>& OnBannerShown() { return Get().bannerShown; }
SafeEvent<>& OnBannerHidden() { return Get().bannerHidden; }
SafeEvent<>& OnInterstitialShown() { return Get().interstitialShown; }
SafeEvent<>& OnInterstitialClosed() { return Get().interstitialClosed; }
SafeEvent<>& OnRewardedShown() { return Get().rewardedShown; }
SafeEvent<>& OnRewardedClosed() { return Get().rewardedClosed; }
SafeEvent<>& OnRewardedComplete() { return Get().rewardedCompleted; }

void OnMediationInitialized(Action listener) {
  // With a manager in place the listener still runs a frame later, not inside this call; otherwise
  // it waits for MediationInitialized.
  if (Manager()) return NextFrameCall::Add(std::move(listener));
  Get().mediationInitialized.push_back(std::move(listener));
}

BaseBannerLifecycle& BannerLifecycle() {
  auto& lifecycle = Get().bannerLifecycle;
  // Made on first use, so banner calls work before the network has started.
  if (!lifecycle) lifecycle = std::make_unique<SmallBannerAdLifecycle>();
  return *lifecycle;
}

void SetBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
  // Null is ignored, which keeps BannerLifecycle() valid. The old lifecycle is destroyed, and
  // references to it must not be kept.
  if (lifecycle) Get().bannerLifecycle = std::move(lifecycle);
}

}  // namespace QEL::ADS::AdsManager
