/*
 * Builds the ads block of the developer menu and keeps its texts current while the menu is open.
 * `OnCreateMenu` puts a `Panel` in global state, adds the rows, sets the interstitial interval to
 * 0 and subscribes to ad events. Callbacks find the panel through `Open` instead of holding on to
 * it, so they have nothing to update once it is gone. `OnClosedMenu` puts the interval back and
 * destroys the panel, so the two calls must come in pairs: a second `OnCreateMenu` in a row would
 * save the 0 that the first one wrote.
 */
#include "framework/ads/hidden_menu_ads_extension.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/global.h"
#include "engine/services/ad_network.h"
#include "framework/ads/ads_manager.h"
#include "framework/core/debug.h"
#include "framework/core/delayed_call_handler.h"

namespace QEL::ADS::HiddenMenuAdsExtension {

using namespace engine;

namespace {

constexpr float kRowHeight = 75;
constexpr float kLineHeight = 32;
constexpr float kLineSpace = 10;
// Fractions of the parent's height. The scroll view spans 0.17 to 1 above a bottom banner and 0 to
// 0.83 below a top one, which leaves 17% free either way.
constexpr float kBottomWithBanner = 0.17f;
constexpr float kTopWithBanner = 0.83f;
constexpr Color kFieldColor{190.f / 255, 200.f / 255, 200.f / 255, 1};
constexpr float kRefreshDelay = 1;

// Everything that lasts as long as one opening of the menu. Subscriptions are tied to `lifetime`,
// so destroying the panel also ends them.
struct Panel {
  Owner lifetime;
  std::array<AdFormat, 3> formats;
  Ref<RectTransform> scrollView;
  Ref<Toggle> bannerDown;
  // Empty until `OnCreateMenu` has built the rows and set the interval aside.
  std::optional<int> savedInterval;
};

struct State {
  std::unique_ptr<Panel> panel;
};

// Null while the menu is closed, which callers have to check.
Panel* Open() { return Global<State>().panel.get(); }

// The kind's number is the index, so the kinds must be numbered 0 to 2; `at` throws for a higher
// one.
AdFormat& FormatOf(Panel& panel, AdType type) { return panel.formats.at(static_cast<size_t>(type)); }

void UpdateLastInfo(AdType type) {
  if (Panel* panel = Open()) FormatOf(*panel, type).UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(type));
}

void RefreshParentViewForBannerPosition(bool onBottom) {
  Panel* panel = Open();
  if (!panel || !panel->scrollView) return;
  Anchors anchors = panel->scrollView->GetAnchors();
  anchors.min.y = onBottom ? kBottomWithBanner : 0;
  anchors.max.y = onBottom ? 1 : kTopWithBanner;
  panel->scrollView->SetAnchors(anchors);
}

// Relies on the order of `AdPosition`: the top positions are numbered up to `TopRight`, the bottom
// ones after it.
bool BannerOnBottom() { return static_cast<int>(AdsManager::GetAdPos()) > static_cast<int>(AdPosition::TopRight); }

void OnToggledBanner(bool isEnabled) {
  // Nothing to do when the toggle already agrees with the banner; going on would set an override
  // for no change.
  if (isEnabled == AdsManager::GetBannerVisible()) return;
  isEnabled ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

void ChangeBannerSide(bool toBottom) {
  if (toBottom == BannerOnBottom()) return;
  const int position = static_cast<int>(AdsManager::GetAdPos());
  // Each bottom position must be numbered three above its top counterpart, so that the side
  // changes and the column stays: 1 becomes 4 on the way down, and 4 becomes 1 on the way up.
  AdsManager::SetBannerPosition(static_cast<AdPosition>(toBottom ? position + 3 : position - 3));
  RefreshParentViewForBannerPosition(toBottom);
}

void MoveBanner(AdPosition bottom, AdPosition top) {
  const Panel* panel = Open();
  // The toggle decides the side when there is one; otherwise the banner's present position does.
  const bool down = panel && panel->bannerDown ? panel->bannerDown->IsOn() : BannerOnBottom();
  AdsManager::SetBannerPosition(down ? bottom : top);
}

/// Refreshes the last network once the interstitial that was asked for has closed, and stops listening.
void OnAskedInterstitialClosed() {
  UpdateLastInfo(AdType::Interstitial);
  // Removal names the same owner and function that `OnShowInterstitial` added. This is why the
  // handler is a named function and not a lambda.
  if (Panel* panel = Open()) AdsManager::OnInterstitialClosed().Remove({panel->lifetime, &OnAskedInterstitialClosed});
}

/// A row of the block: its control, then the ready and status words.
void AddFormatRow(Panel& panel, Ref<Object> content, float& height, AdType type) {
  // `height` is the distance from the top of the content down to the next free place, and each
  // part adds its own size. An interstitial or rewarded block takes 75 + 32 + 10 = 117 units; the
  // banner's second row makes that 192.
  AdFormat& format = FormatOf(panel, type);
  format.type = type;
  const Ref<Object> row = CanvasConstructor::AddHorizontal(content, kRowHeight, height);
  switch (type) {
    case AdType::Interstitial:
      CanvasConstructor::AddButton(row, "Interstitial", &OnShowInterstitial);
      break;
    case AdType::Rewarded:
      CanvasConstructor::AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
      break;
    case AdType::Banner:
      CanvasConstructor::AddToggle(row, "Banner", AdsManager::GetBannerVisible(),
                                   [](CanvasConstructor::ChangeToggle&, bool on) { OnToggledBanner(on); });
      break;
  }
  format.adReadyInfo = CanvasConstructor::AddText(row, Anchors::Fill(), 0);
  format.adStatus = CanvasConstructor::AddText(row, Anchors::Fill(), 0);
  height += kRowHeight;
  if (type == AdType::Banner) {
    const Ref<Object> sides = CanvasConstructor::AddHorizontal(content, kRowHeight, height);
    // Kept in the panel because the three buttons beside it read it in `MoveBanner` to choose
    // between bottom and top.
    panel.bannerDown = CanvasConstructor::AddToggle(
        sides, "Ad Bot|Top", BannerOnBottom(), [](CanvasConstructor::ChangeToggle&, bool on) { ChangeBannerSide(on); });
    CanvasConstructor::AddButton(sides, "Ad Left", [] { MoveBanner(AdPosition::BottomLeft, AdPosition::TopLeft); });
    CanvasConstructor::AddButton(sides, "Ad Center",
                                 [] { MoveBanner(AdPosition::BottomCenter, AdPosition::TopCenter); });
    CanvasConstructor::AddButton(sides, "Ad Right", [] { MoveBanner(AdPosition::BottomRight, AdPosition::TopRight); });
    height += kRowHeight;
  }
  // Anchored to the top edge and growing downward, hence the negative height: at 200 the strip
  // covers 200 to 232, and the next part starts at 242.
  const Ref<Object> field = CanvasConstructor::AddObject(
      "LastNetwork", content,
      {.anchors = {{0, 1}, {1, 1}}, .position = {0, -height}, .sizeDelta = {0, kLineHeight}, .pivot = {0.5f, 1}});
  field->Add<Image>()->SetColor(kFieldColor);
  format.lastAdNetwork = CanvasConstructor::AddText(field, Anchors::Fill(), 0);
  height += kLineHeight + kLineSpace;

  const AdManager* manager = AdsManager::Manager();
  // An ad that loaded before the menu was opened has already sent its event, so its state is read
  // here; later changes arrive through `Listen`.
  if (manager && manager->IsReady(type)) format.SetReady("Ready");
  format.UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(type));
}

void Listen(Panel& panel) {
  // Wraps a handler so that it looks up the open panel when the event comes. The resulting
  // callback keeps only the kind and the handler, and its subscription ends with the panel.
  const auto on = [&panel](AdType type, auto handle) {
    return Callback<>(panel.lifetime, [type, handle] {
      if (Panel* open = Open()) handle(FormatOf(*open, type));
    });
  };
  AdsManager::OnBannerShown().Add(on(AdType::Banner, [](AdFormat& f) { f.SetStatus("Visible"); }));
  AdsManager::OnBannerHidden().Add(on(AdType::Banner, [](AdFormat& f) { f.SetStatus("Completed"); }));
  AdsManager::OnInterstitialShown().Add(on(AdType::Interstitial, [](AdFormat& f) {
    f.completeCalled = false;
    f.SetStatus("Visible");
  }));
  AdsManager::OnInterstitialClosed().Add(on(AdType::Interstitial, [](AdFormat& f) { f.SetStatus("Completed"); }));
  AdsManager::OnRewardedShown().Add(on(AdType::Rewarded, [](AdFormat& f) {
    // Cleared at each showing, so that a reward earned by an earlier ad doesn't count for this
    // one.
    f.completeCalled = false;
    f.SetStatus("Visible");
  }));
  AdsManager::OnRewardedComplete().Add(on(AdType::Rewarded, [](AdFormat& f) {
    f.completeCalled = true;
    f.SetStatus("Completed");
  }));
  // The closing text depends on whether completion was reported first: shown, complete, closed
  // ends as "Reward received", while shown, closed ends as "Reward failed".
  AdsManager::OnRewardedClosed().Add(
      on(AdType::Rewarded, [](AdFormat& f) { f.SetStatus(f.completeCalled ? "Reward received" : "Reward failed"); }));
  AdManager* manager = AdsManager::Manager();
  if (!manager) return;  // the network has not started, or failed to: there is nothing more to hear
  // Only the full-screen kinds are heard through the manager; the banner's loading and opening
  // events come from its own view below.
  for (const AdType type : {AdType::Interstitial, AdType::Rewarded}) {
    AdEvents& events = manager->Events(type);
    events.failedToShow.Add({panel.lifetime, [type](const std::string& error) {
                               if (Panel* open = Open()) FormatOf(*open, type).SetStatus("Show failed: " + error);
                             }});
    events.clicked.Add(on(type, [](AdFormat& f) { f.SetStatus("Clicked"); }));
    events.loaded.Add(on(type, [](AdFormat& f) { f.SetReady("Ready"); }));
    events.failedToLoad.Add({panel.lifetime, [type](const std::string& error) {
                               if (Panel* open = Open()) FormatOf(*open, type).SetReady("Failed: " + error);
                             }});
  }
  // Listens to the view of the size in use at this moment.
  BannerView& banner = manager->Banner(AdsManager::GetAdSize());
  banner.events.loaded.Add(on(AdType::Banner, [](AdFormat& f) { f.SetReady("Ready"); }));
  banner.events.failedToLoad.Add({panel.lifetime, [](const std::string& error) {
                                    if (Panel* open = Open())
                                      FormatOf(*open, AdType::Banner).SetReady("Failed: " + error);
                                  }});
  banner.events.opening.Add({panel.lifetime, [](const AdImpression& impression) {
                               if (Panel* open = Open()) {
                                 std::string served = impression.network;
                                 // The creative is added only when it is known: network "A" with
                                 // creative "7" reads "A(7)", and without one just "A".
                                 if (!impression.creativeId.empty()) served += "(" + impression.creativeId + ")";
                                 FormatOf(*open, AdType::Banner).UpdateLastNetwork(served);
                               }
                             }});
}

}  // namespace

void AdFormat::UpdateLastNetwork(const std::string& network) const {
  // The texts are empty references until the row is built, so this and the two setters below do
  // nothing before then.
  if (!lastAdNetwork) return;
  const std::string name = EnumName(type);
  lastAdNetwork->SetText(network.empty() ? "Last " + name + " information not found" : "Last " + name + ": " + network);
}

void AdFormat::SetStatus(const std::string& status) const {
  if (adStatus) adStatus->SetText(status);
}

void AdFormat::SetReady(const std::string& ready) const {
  if (adReadyInfo) adReadyInfo->SetText(ready);
}

void OnShowInterstitial() {
  // Without an open menu the ad is still asked for, but no text is refreshed afterwards.
  if (Panel* panel = Open()) AdsManager::OnInterstitialClosed().Add({panel->lifetime, &OnAskedInterstitialClosed});
  AdsManager::ShowInterstitial();
}

void AddDebugModeToggle(Ref<Object> parent) {
  // The toggle starts from the network's setting, and a change goes to both the log channel and
  // the network. It needs no open panel.
  CanvasConstructor::AddToggle(parent, "Debug Ads", Service<AdNetwork>().settings.debugMode,
                               [](CanvasConstructor::ChangeToggle&, bool on) {
                                 Debug::SetEnabled(QELDebug::ADS, on);
                                 Service<AdNetwork>().settings.debugMode = on;
                               });
}

void AddAdsInfo(std::string& info) {
  const AdNetwork& network = Service<AdNetwork>();
  // Appends to what `info` already holds. After `OnCreateMenu` has set the interval aside, the
  // delay shown here is 0 and not the usual one.
  info +=
      fmt::format("<b>Ads {}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
                  network.Version(), EnumName(network.settings.audience), network.settings.interstitialInterval,
                  network.settings.bannerRefreshInterval, EnumName(network.settings.consent));
}

float OnCreateMenu(Ref<Object> content, float contentHeight) {
  auto& panel = Global<State>().panel;
  // The panel has to be in global state before anything is built, because the helpers reach it
  // through `Open`.
  panel = std::make_unique<Panel>();
  if (const Ref<Object> view = content->Parent()) {
    // Stored before the refresh on the next line, which does nothing without a scroll view.
    panel->scrollView = view->Get<RectTransform>();
    RefreshParentViewForBannerPosition(BannerOnBottom());
  }
  float height = contentHeight;
  CanvasConstructor::AddText("- - - ADS - - -", content, kLineHeight, height);
  height += kLineHeight;
  for (const AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::Banner}) {
    AddFormatRow(*panel, content, height, type);
  }
  const Ref<Object> tools = CanvasConstructor::AddHorizontal(content, kRowHeight, height);
  for (int index = 0; index < Service<AdNetwork>().Preset().managerCount; ++index) {
    CanvasConstructor::AddButton(tools, fmt::format("Open Debugger {}", index),
                                 {kForever, [index] {
                                    // The manager is looked up at the press, so a button made
                                    // before the network started works once it has. Index 0 opens
                                    // the main manager and higher ones the promo manager.
                                    AdManager* manager = index == 0 ? AdsManager::Manager() : AdsManager::Promo();
                                    if (manager) manager->TryOpenDebugger();
                                  }});
  }
  CanvasConstructor::AddButton(tools, "ValidateAd", [] { Service<AdNetwork>().ValidateIntegration(); });
  height += kRowHeight;

  AdSettings& settings = Service<AdNetwork>().settings;
  // Saved before it is overwritten, since `OnClosedMenu` has no other source for the old value.
  panel->savedInterval = settings.interstitialInterval;
  settings.interstitialInterval = 0;
  Listen(*panel);
  // The block adds 32 for the title, 117 twice, 192 for the banner and 75 for the tools, 533 in
  // all: a start at 100 answers 633.
  return height;
}

void OnClosedMenu() {
  auto& panel = Global<State>().panel;
  // A second close, or one without an opening, changes nothing.
  if (!panel) return;
  // Has to come before the reset below, because the saved value lives in the panel.
  if (const auto& saved = panel->savedInterval) Service<AdNetwork>().settings.interstitialInterval = *saved;
  panel.reset();  // its lifetime ends every subscription it made
  // Follows the restored interval, so that a saved 30 runs in full from the closing of the menu,
  // whatever was shown while it was 0.
  AdsManager::ResetLastInterstitialTime();
  // Drops the visibility and position that the menu's controls forced on the banner, so the
  // scene's own rules apply again.
  DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, kRefreshDelay);
}

// The pointer is valid only until the menu closes or is built anew, so it should not be kept.
const AdFormat* Format(AdType type) {
  Panel* panel = Open();
  return panel ? &FormatOf(*panel, type) : nullptr;
}

std::optional<int> SavedInterval() {
  const Panel* panel = Open();
  return panel ? panel->savedInterval : std::nullopt;
}

}  // namespace QEL::ADS::HiddenMenuAdsExtension
