/*
 * Checks how the content of the house ad is found, built, cached and handed to the network, and
 * how revenue levels are reported after impressions. A local TLS server plays the app stores, and
 * Begin() writes its address and the app's own record into the content before the game restarts.
 * LastPageAd::Init() then takes the cache, asks the store or leaves the default, and the tests
 * read the outcome from the fake manager's `houseAd`. Some tests skip the search and pass an
 * ApplicationInfo straight in. The last test is separate and feeds its levels in as a remote
 * value.
 */
#include "engine/content/content_files.h"
#include "engine/device/device.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "framework/ads/ads_test.h"
#include "framework/ads/last_page_ad.h"
#include "framework/ads/revenue_level_analytics.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/utils.h"
#include "support/fake_services.h"
#include "support/tls_server.h"

namespace QEL::ADS {
namespace {

using namespace engine;

class HouseAdTest : public test::AdsTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    AdsTest::Configure(options, registry);
    registry.Add(server.Client());
  }

  /// A phone of that kind whose stores this test's server plays, and whose own record is `own`.
  test::FakeAdManager& Begin(Platform on, const std::string& own) {
    // The order matters. The platform decides which record file is written, and both files must
    // exist before Restart(). The fake network is put in again after the restart and before
    // Started() plays past the moment at which it starts; `network` must point to the new one,
    // because Started() reads it.
    platform = on;
    WriteContent("ProjectSettings.yaml",
                 fmt::format("android_store_host: {0}\nios_store_host: {0}\nios_lookup_host: {0}\n"
                             "ios_dynamic_link_prefix: https://pool\nios_dynamic_link_domain: .links.example\n",
                             server.Url("")));
    WriteContent(on == Platform::Android ? "AndroidAppStoreInfo.json" : "iOSAppStoreInfo.json", own);
    Restart();
    GetApp().Start("MainMenu");
    network = &ReplaceService<AdNetwork, test::FakeAdNetwork>();
    return Started();
  }

  test::TlsServer server;
};

TEST_F(HouseAdTest, FollowsTheAccountToItsFirstAppAndCachesATrackedLink) {
  test::FakeAdManager& ads = Begin(Platform::Android, R"({"artistId": "store/apps/dev?id=77"})");
  const std::string padding(200'000, ' ');  // the store lists the account's first app deep inside its page
  // The app's own record holds just an artistId, so the search takes two steps: the account's page
  // gives the first app's id, org.sand.box, and that app's page gives the name, icon and
  // description.
  server.Serve("/store/apps/dev",
               test::Reply{.body = padding + R"(<a href="/store/apps/details?id=org.sand.box">)" + padding});
  server.Serve("/store/apps/details",
               test::Reply{.body = "<html><img src=\"https://pics/icon=w240-h240\"><h1 itemprop=\"name\"><span>Sandbox"
                                   "</span></h1><meta itemprop=\"description\" content=\"" +
                                   std::string(101, 's') + "\"></html>"});
  LastPageAd::Init();
  ASSERT_TRUE(test::StepWithNetwork([this] { Step(); }, [&] { return ads.houseAd.headline == "Sandbox"; }));

  // The campaign is our own app identifier. The signs inside the referrer are escaped, %3D for =
  // and %26 for &, so the store reads it as one value and not as more parameters of the link.
  EXPECT_EQ(ads.houseAd.destinationURL,
            server.Url("/store/apps/details?id=org.sand.box&referrer=utm_source%3DQELTargetAd%26utm_medium%3D"
                       "qel_lastpage%26utm_campaign%3D") +
                Device::AppIdentifier());
  // 101 characters are one too many, so the text is cut to 95 and three dots, 98 in all. The iOS
  // test holds the other side of the limit, where exactly 100 characters stay whole.
  EXPECT_EQ(ads.houseAd.adText, std::string(95, 's') + "...");
  EXPECT_EQ(ads.houseAd.iconURL, "https://pics/icon=w240-h240");
  // A good load also stores its time and writes the cache file, the two things a later Init()
  // needs to go without the store.
  EXPECT_FALSE(Utils::HasTimePassed("LastPageAdTaregetUpdaeTime", 2, true));
  EXPECT_THAT(ReadWholeFile(Folders::Cache() / "LastPageAdTargetInfo.json"), testing::HasSubstr("org.sand.box"));
}

TEST_F(HouseAdTest, OnIosTheLinkCarriesOurOwnTrackIdAndAFailureKeepsTheLastGoodContent) {
  test::FakeAdManager& ads = Begin(Platform::Ios, R"({"trackId": "7", "artistId": "9"})");
  const std::string page = server.Url("/us/app/id42");

  // The link mixes two apps: 42 and org.sand belong to the advertised one, while the campaign 7 is
  // the trackId of our own record.
  LastPageAd::OnApplicationInfoLoaded(ApplicationInfo{.trackName = "Sandbox", .trackId = "42", .bundleId = "org.sand"});
  EXPECT_EQ(ads.houseAd.destinationURL, "https://pool42.links.example/?link=" + page +
                                            "&ibi=org.sand&isi=42&utm_source=QELTargetAd&utm_medium=qel_lastpage"
                                            "&utm_campaign=7&efr=1");

  LastPageAd::OnApplicationInfoLoaded(ApplicationInfo{.description = std::string(100, 'd'), .trackId = "42"});
  EXPECT_EQ(ads.houseAd.destinationURL, page) << "without a bundle id, the store's own page";
  EXPECT_EQ(ads.houseAd.adText, std::string(100, 'd'));

  // This info has a name but no track id, so no link can be built. The content of the second call
  // has to stay, not the first one's and not the default.
  LastPageAd::OnApplicationInfoLoaded(ApplicationInfo{.trackName = "Broken"});
  EXPECT_EQ(ads.houseAd.destinationURL, page) << "an app without a track id leaves the cached content";
}

TEST_F(HouseAdTest, OfflineWithoutACacheTheNetworkKeepsThePublishersOwn) {
  // There is neither a connection nor a cache file, so the default content has to stand right
  // after Init(), without a frame in between.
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
  // The file alone is not enough: this stamp, under the same key that a good load writes, marks it
  // as fresh. No reply is served and no frame is played, so the content checked below can come
  // from the file alone.
  Utils::SetCurrentTimeToPref("LastPageAdTaregetUpdaeTime");
  LastPageAd::Init();
  EXPECT_EQ(ads.houseAd.headline, "Pool");
  EXPECT_EQ(ads.houseAd.destinationURL, "market://details?id=org.pool");
}

TEST_F(HouseAdTest, EachRevenueLevelIsSentOnceAnImpressionHighestFirst) {
  auto& remote = ReplaceService<RemoteValues, test::FakeRemoteValues>();
  // The text given for "broken" is not a number, so that entry is dropped and two levels remain.
  remote.values["QELAdsDepthLevel"] = R"({"a": 5, "b": 10, "broken": "x"})";
  test::FakeAdManager& ads = Started();
  Play(0.5f);
  ASSERT_EQ(RevenueLevelAnalytics::Levels().size(), 2);
  std::vector<std::string> sent;
  AnalyticsFields fields;
  AnalyticsManager::OnLogEvent().Add({kForever, [&](const std::string& name, const AnalyticsFields& given) {
                                        // Other events pass through this listener too. The levels
                                        // in this test have names of one letter, and the length
                                        // tells them apart.
                                        if (name.size() != 1) return;
                                        sent.push_back(name);
                                        fields = given;
                                      }});
  // The value 12 is above both levels, 5 and 10, yet an impression sends one level at most: the
  // first sends b, the second a, and the third finds none left.
  for (int impression = 0; impression < 3; ++impression) ads.Impression(AdType::Interstitial, "Local", "", 12);
  EXPECT_EQ(sent, (std::vector<std::string>{"b", "a"}));
  ASSERT_EQ(fields.size(), 2);
  EXPECT_TRUE(std::holds_alternative<double>(fields[0].value)) << "the revenue goes as a double";
  EXPECT_EQ(Preferences::GetInt("qelAdsAnalytica"), 1);
}

}  // namespace
}  // namespace QEL::ADS
