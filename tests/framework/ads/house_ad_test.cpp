#include "engine/storage/atomic_file.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "framework/ads/ads_test.h"
#include "framework/ads/last_page_ad.h"
#include "framework/ads/revenue_level_analytics.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/utils.h"
#include "support/fake_services.h"

namespace QEL::ADS {
namespace {

using namespace engine;

class HouseAdTest : public test::AdsTest {};

TEST_F(HouseAdTest, OfflineWithoutACacheTheNetworkKeepsThePublishersOwn) {
  ReplaceService<Machine, test::FakeMachine>().reachability = Reachability::NotReachable;
  test::FakeAdManager& ads = Started();
  LastPageAd::Init();
  EXPECT_EQ(ads.houseAd, LastPageAd::DefaultContent());
  EXPECT_EQ(ads.houseAd.adText, "Playful games for small children");
}

TEST_F(HouseAdTest, AFreshCacheIsUsedWithoutAsking) {
  test::FakeAdManager& ads = Started();
  WriteFileAtomically(Folders::Cache() / "LastPageAdTargetInfo.json",
                      R"({"headline": "Pool", "adText": "Swim", "destinationURL": "market://details?id=org.pool",
                          "imageURL": "", "iconURL": ""})");
  Utils::SetCurrentTimeToPref("LastPageAdTaregetUpdaeTime");
  LastPageAd::Init();
  EXPECT_EQ(ads.houseAd.headline, "Pool");
  EXPECT_EQ(ads.houseAd.destinationURL, "market://details?id=org.pool");
}

TEST_F(HouseAdTest, EachRevenueLevelIsSentOnceAnImpressionHighestFirst) {
  auto& remote = ReplaceService<RemoteValues, test::FakeRemoteValues>();
  remote.values["QELAdsDepthLevel"] = R"({"a": 5, "b": 10, "broken": "x"})";
  test::FakeAdManager& ads = Started();
  Play(0.5f);
  ASSERT_EQ(RevenueLevelAnalytics::Levels().size(), 2);
  std::vector<std::string> sent;
  AnalyticsManager::OnLogEvent().Add({kForever, [&](const std::string& name, const AnalyticsFields&) {
                                        if (name.size() == 1) sent.push_back(name);
                                      }});
  for (int impression = 0; impression < 3; ++impression) ads.Impression(AdType::Interstitial, "Local", "", 12);
  EXPECT_EQ(sent, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(Preferences::GetInt("qelAdsAnalytica"), 1);
}

}  // namespace
}  // namespace QEL::ADS
