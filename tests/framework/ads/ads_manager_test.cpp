/*
 * Drives the ads manager against a fake network and checks when its callbacks come, when a scene
 * transition waits for an ad and what the hidden menu reports. A typical test lets the network
 * start with Started(), fills `ready` with the kinds that may show, asks for an ad and then ends
 * it through the fake. Callbacks given with a request come in a later frame, so a Step() stands
 * between the end of an ad and the check of what was heard. The full-screen flag in AdsInterop is
 * shared by the manager, the transitions and the tests.
 */
#include "engine/storage/preferences.h"
#include "framework/ads/ads_test.h"
#include "framework/ads/hidden_menu_ads_extension.h"
#include "framework/ads/interstitial_offers.h"
#include "framework/analytics/ads_interop.h"
#include "framework/scenes/offer_list.h"

namespace QEL::ADS {
namespace {

using namespace engine;
using test::FakeAdManager;

class AdsManagerTest : public test::AdsTest {};

TEST_F(AdsManagerTest, BeforeTheNetworkStartsAnInterstitialStillClosesInTheNextFrame) {
  int closed = 0;
  AdsManager::OnInterstitialClosed().Add({kForever, [&] { ++closed; }});
  // Started() is not called, so there is no bridge to ask. The request logs an error, yet the
  // closed event must still come, or a caller that waits for it would wait for ever.
  AdsManager::ShowInterstitial();
  EXPECT_TRUE(TookError("Show Interstitial failed: Ads Manager bridge not created"));
  EXPECT_EQ(closed, 0) << "never inside the request";
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

TEST_F(AdsManagerTest, TheNetworkStartsMutedWhenTheGameWasMutedBeforeIt) {
  // The mute is set before the network exists, so it has to be picked up at the start and not
  // heard as a change. The second call checks the other path, a change that reaches the settings
  // of a running network.
  AdsInterop::SetMuteSounds(true);
  Started();
  EXPECT_TRUE(network->mutedAtStart);
  AdsInterop::SetMuteSounds(false);
  EXPECT_FALSE(network->settings.muteSounds);
}

TEST_F(AdsManagerTest, AnInterstitialShowsBehindTheFadeOnlyAfterAllowedScenes) {
  FakeAdManager& ads = Started();
  // The ad is ready before the first visit, so an empty `shown` on Map proves that the rule about
  // scenes held it back, not a lack of ads.
  ads.ready.insert(AdType::Interstitial);
  EXPECT_EQ(Visit("Map"), "Map");
  EXPECT_TRUE(ads.shown.empty()) << "none on leaving the menu";

  // Visit() is not used here because the transition cannot end while the ad is up. The first
  // Settle() has to answer false, and the one after Close() true.
  SceneLoaderBase::SwitchToScene("WaterSlide");
  EXPECT_FALSE(Settle()) << "the transition waits for the ad";
  EXPECT_EQ(ads.shown, std::vector{AdType::Interstitial});
  ads.Close(AdType::Interstitial);
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Stage::ActiveScene(), "WaterSlide");
}

TEST_F(AdsManagerTest, AShowThatFailsAtOnceNeverLeavesTheScreenDark) {
  FakeAdManager& ads = Started();
  ads.ready.insert(AdType::Interstitial);
  // The show ends by itself, so nothing calls Close() here. The one entry in `shown` proves that
  // an ad was really tried on the way to WaterSlide before the transition went on.
  ads.failAtOnce = true;
  Visit("Map");
  EXPECT_EQ(Visit("WaterSlide"), "WaterSlide");
  EXPECT_EQ(ads.shown.size(), 1);
}

TEST_F(AdsManagerTest, ANetworkThatAnswersInsideTheRequestIsHeardInTheNextFrame) {
  FakeAdManager& ads = Started();
  ads.ready.insert(AdType::Interstitial);
  ads.failAtOnce = true;
  int closed = 0;
  AdsManager::OnInterstitialClosed().Add({kForever, [&] { ++closed; }});
  // The network answers while this call is still running, but the answer is held back: the call
  // returns true, the count stays 0 and the flag stays up until Step(). A caller can thus finish
  // its own setup after the request without being interrupted by the end of the ad.
  EXPECT_TRUE(AdsManager::ShowInterstitial(false));
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible()) << "the request returns with its ad still up";
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

TEST_F(AdsManagerTest, ATransitionGoesOnWhenItsOffersAdIsAlreadyGone) {
  // An offer whose ad has come and gone before the transition reads the reply. A transition that
  // took ShowWithAds at its word and waited for the next closing would never finish, so it has to
  // look at the flag as it stands.
  struct GoneAd final : ISceneOffer {
    bool IsEmpty() const override { return false; }
    bool IsValid() const override { return true; }
    int Priority() const override { return 0; }
    OfferReply TryShow(const std::string&, const std::string&) override {
      AdsInterop::SetFullscreenAdVisible(true);
      AdsInterop::SetFullscreenAdVisible(false);  // it closed before the reply
      return OfferReply::ShowWithAds;
    }
    const SceneNames& ScenesList() const override { return scenes; }
    SceneNames scenes;
  };
  SceneLoaderBase::AddOffer(std::make_shared<GoneAd>());
  EXPECT_EQ(Visit("Map"), "Map");
}

TEST_F(AdsManagerTest, TheShopGateCanLimitInterstitialsToListedTransitions) {
  FakeAdManager& ads = Started();
  ads.ready.insert(AdType::Interstitial);
  InterstitialAdsShopOffer shop;
  EXPECT_EQ(shop.TryShow("Map", "WaterSlide"), OfferReply::Skipped) << "as made, it restricts nothing";
  shop.isAllowedInterstitial = false;
  EXPECT_EQ(shop.TryShow("Map", "WaterSlide"), OfferReply::ShownNoAds);
  // Listed transitions have a direction. Adding Map to SmallPoolScene opens that way alone, and
  // the way back still answers ShownNoAds.
  shop.AddSceneToAllowedInterstitialTransition(Scenes::Map, Scenes::SmallPoolScene);
  EXPECT_EQ(shop.TryShow("Map", "SmallPoolScene"), OfferReply::Skipped);
  EXPECT_EQ(shop.TryShow("SmallPoolScene", "Map"), OfferReply::ShownNoAds);
  EXPECT_TRUE(PremiumInterAdOffer().IsEmpty()) << "the promotional gate lists nothing, so it never takes part";
}

// One way for a rewarded ad to end, with the exact text both listeners together must have written.
// They append to one string, so a double call such as "successfail" or a missing call fails the
// comparison, as the wrong listener does.
struct RewardCase {
  const char* name;
  std::function<void(test::FakeAdManager&)> end;
  const char* heard;
};

TEST_F(AdsManagerTest, ARewardedAdCallsExactlyOneListener) {
  const RewardCase cases[] = {
      {"watched to its end", [](auto& ads) { ads.Close(AdType::Rewarded, true); }, "success"},
      {"closed early", [](auto& ads) { ads.Close(AdType::Rewarded); }, "fail"},
      {"failed to show", [](auto& ads) { ads.Events(AdType::Rewarded).failedToShow.Raise("gone"); }, "fail"},
  };
  using Ask = std::function<void(Action, Action)>;
  // Each of the four ways to ask is run against each of the three endings, 12 requests on one
  // network. Every round therefore has to leave the screen free, or the next request would be
  // refused.
  const std::pair<const char*, Ask> ways[] = {
      {"TryShowRewardedVideoAd",
       [](Action s, Action f) { EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(std::move(s), std::move(f))); }},
      {"four arguments",
       [](Action s, Action f) {
         EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(std::move(s), std::move(f), false, false));
       }},
      {"ShowRewardedAd", [](Action s, Action f) { AdsManager::ShowRewardedAd(std::move(s), std::move(f)); }},
      {"ShowRewardedElseInterAd",
       [](Action s, Action f) { EXPECT_TRUE(AdsManager::ShowRewardedElseInterAd(std::move(s), std::move(f))); }},
  };
  FakeAdManager& ads = Started();
  // Both kinds are ready so that ShowRewardedElseInterAd has an interstitial it could pick. It
  // must still take the rewarded ad.
  ads.ready = {AdType::Interstitial, AdType::Rewarded};
  for (const auto& [way, ask] : ways) {
    for (const RewardCase& each : cases) {
      std::string heard;
      ask({kForever, [&] { heard += "success"; }}, {kForever, [&] { heard += "fail"; }});
      EXPECT_EQ(ads.shown.back(), AdType::Rewarded) << way << ": never an interstitial in its place";
      each.end(ads);
      Step();
      EXPECT_EQ(heard, each.heard) << way << ", " << each.name;
      EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible()) << each.name;
    }
  }
}

TEST_F(AdsManagerTest, TheEnabledKindsAreHeardThroughTheManager) {
  Started();
  std::vector<AdTypeFlags> heard;
  AdsManager::OnEnabledAdsChanged().Add({kForever, [&](AdTypeFlags flags) { heard.push_back(flags); }});
  AdsInterop::SetEnabledAds(AdTypeFlags::Small);
  // Comparing the whole list checks the value and also that the change was heard exactly once.
  EXPECT_EQ(heard, std::vector{AdTypeFlags::Small});
}

TEST_F(AdsManagerTest, ARewardedRequestDuringAnInterstitialFailsAndJoinsNoLaterAd) {
  FakeAdManager& ads = Started();
  ads.ready = {AdType::Interstitial, AdType::Rewarded};
  // This interstitial is still open when the rewarded ad is asked for, so the request answers
  // false and its fail listener is called in the next frame.
  AdsManager::ShowInterstitial();
  std::string heard;
  EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd({kForever, [&] { heard += "success"; }},
                                                  {kForever, [&] { heard += "fail"; }}));
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_EQ(heard, "fail");
  EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible()) << "the interstitial keeps the screen";

  ads.Close(AdType::Interstitial);
  // This show brings no listeners of its own and is watched to the end. If the refused request had
  // left its pair waiting in the manager, "success" would now be added to `heard`.
  AdsManager::ShowRewardedVideoAd();
  ads.Close(AdType::Rewarded, true);
  Step();
  EXPECT_EQ(heard, "fail") << "a later rewarded ad calls neither";
}

TEST_F(AdsManagerTest, WithRewardedAdsOffTheRewardIsGrantedWithoutOne) {
  // The flags leave out Rewarded and the network is not started, so no ad can serve the request.
  // It still returns true, and the success listener has been called by the next frame.
  AdsInterop::SetEnabledAds(AdTypeFlags::Small | AdTypeFlags::Interstitial);
  std::string heard;
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd({kForever, [&] { heard += "success"; }},
                                                 {kForever, [&] { heard += "fail"; }}));
  Step();
  EXPECT_EQ(heard, "success");
}

TEST_F(AdsManagerTest, RemembersWhichNetworkServedEachKind) {
  FakeAdManager& ads = Started();
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Interstitial), "");
  // The text is the network's name, followed by the third argument in brackets when one is given:
  // "Gulls" and "c-7" make "Gulls(c-7)". The kinds are kept apart, so the rewarded impression does
  // not touch the interstitial's text.
  ads.Impression(AdType::Interstitial, "Gulls");
  ads.Impression(AdType::Rewarded, "Gulls", "c-7");
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Interstitial), "Gulls");
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Rewarded), "Gulls(c-7)");
}

TEST_F(AdsManagerTest, TheMenusAdsBlockTellsWhatEachAdDid) {
  FakeAdManager& ads = Started();
  ads.ready = {AdType::Interstitial, AdType::Rewarded};
  // The labels are read between OnCreateMenu() and OnClosedMenu(). They follow the ad's events at
  // once, which is why no Step() comes before the checks.
  HiddenMenuAdsExtension::OnCreateMenu(Object::Create("Content"), 0);
  const auto status = [](AdType type) { return HiddenMenuAdsExtension::Format(type)->adStatus->GetText(); };
  EXPECT_EQ(HiddenMenuAdsExtension::Format(AdType::Interstitial)->lastAdNetwork->GetText(),
            "Last Interstitial information not found");
  // Both rounds use the same open menu, so the second show also has to turn the "Reward failed" of
  // the first back into "Visible".
  for (const bool watched : {false, true}) {
    AdsManager::ShowRewardedVideoAd();
    EXPECT_EQ(status(AdType::Rewarded), "Visible");
    ads.Close(AdType::Rewarded, watched);
    EXPECT_EQ(status(AdType::Rewarded), watched ? "Reward received" : "Reward failed");
  }
  AdsManager::ShowInterstitial();
  ads.Close(AdType::Interstitial);
  EXPECT_EQ(status(AdType::Interstitial), "Completed");
  HiddenMenuAdsExtension::OnClosedMenu();
}

TEST_F(AdsManagerTest, TheMenusAdsBlockCallsReadyOnlyWhatTheNetworkHasLoaded) {
  FakeAdManager& ads = Started();
  AdsInterop::SetEnabledAds(AdTypeFlags::Small | AdTypeFlags::Interstitial);
  ads.ready = {AdType::Interstitial};
  // The check of the menu's empty text means something only while the manager answers true for the
  // same kind, so the test stops here if it does not.
  ASSERT_TRUE(AdsManager::IsAdReady(AdType::Rewarded)) << "a reward needs no ad while rewarded ads are off";
  HiddenMenuAdsExtension::OnCreateMenu(Object::Create("Content"), 0);
  const auto ready = [](AdType type) { return HiddenMenuAdsExtension::Format(type)->adReadyInfo->GetText(); };
  EXPECT_EQ(ready(AdType::Interstitial), "Ready");
  EXPECT_EQ(ready(AdType::Rewarded), "") << "but the network has none loaded";
  HiddenMenuAdsExtension::OnClosedMenu();
}

/// A desktop, whose network has no ads at all.
class DesktopAdsTest : public test::TransitionTest {
 protected:
  // The fixture builds on TransitionTest and not on AdsTest, so it neither sets the Android
  // platform nor puts a fake network in place. The ads themselves are registered just as on a
  // phone.
  void Configure(AppOptions& options, Registry& registry) override {
    TransitionTest::Configure(options, registry);
    RegisterAds(registry);
  }
};

TEST_F(DesktopAdsTest, StartsNoNetworkAndStoresNoChoiceOfAds) {
  // Six seconds is past the 5 at which a phone's network starts, so a null manager means that none
  // was started, not that it is too early.
  Play(6);
  EXPECT_EQ(AdsManager::Manager(), nullptr);
  EXPECT_FALSE(Preferences::HasKey("typesadsavailable")) << "a later phone run would find ads switched off";
  EXPECT_EQ(Visit("Map"), "Map");
  // Without a network the request must not leave the full-screen flag up, because a transition
  // waits on it.
  AdsManager::ShowInterstitial();
  Step();
  EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

}  // namespace
}  // namespace QEL::ADS
