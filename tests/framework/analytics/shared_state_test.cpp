/*
 * Checks two kinds of state that the framework shares across an app: which ad types are enabled,
 * kept in Preferences, and the remote config, answered by a service or by defaults. The ads tests
 * write through AdsInterop, call Restart() to get a new app on the same preferences, and read back
 * what took effect. The config test runs first on the desktop, then as an Android app whose
 * factory supplies a service that is never done.
 */
#include "engine/storage/preferences.h"
#include "framework/analytics/ads_interop.h"
#include "framework/analytics/remote_config.h"
#include "framework/core/core_test.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {
namespace {

using namespace engine;
using namespace Services;
using enum ADS::AdTypeFlags;
using AdsInteropTest = test::CoreTest;

TEST_F(AdsInteropTest, ANarrowerSetIsStoredButOnlyActsAsASwitch) {
  int changes = 0;
  AdsInterop::OnEnabledAdsChanged().Add({kForever, [&] { ++changes; }});
  AdsInterop::InitAndGetAd(Small | Interstitial);
  AdsInterop::SetEnabledAds(Everything);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Preferences::GetInt("typesadsavailable"), 3);
  Restart();
  // The stored 3 does not narrow this request: both flags come back, Rewarded included. A stored
  // None is what turns ads off, as the last step shows.
  EXPECT_EQ(AdsInterop::InitAndGetAd(Small | Rewarded), Small | Rewarded);
  AdsInterop::SetEnabledAds(None);
  Restart();
  EXPECT_EQ(AdsInterop::InitAndGetAd(Everything), None);
}

TEST_F(AdsInteropTest, TheOldSwitchIsHeededUntilTheNewOneIsWritten) {
  Preferences::SetInt("AdmobDisabled", 1);
  // With the old key set to 1, None is read. Writing through SetEnabledAds removes that key, so it
  // cannot override the new value later.
  EXPECT_EQ(AdsInterop::EnabledAds(), None);
  AdsInterop::SetEnabledAds(Small);
  EXPECT_FALSE(Preferences::HasKey("AdmobDisabled"));
  EXPECT_FALSE(AdsInterop::AllowAdditionalAd()) << "a desktop shows no ads";
}

// Keeps the callback without calling it, so an update started on it stays open. GetString throws
// as for an absent key, which lets the test see the caller's default win.
struct SlowService final : RemoteConfig::IService {
  Action waiting;

  std::string Identifier() const override { return "slow"; }
  bool IsDone() const override { return false; }
  float Progress() const override { return 0; }
  Routine GetEnumerator() override { return {}; }
  void OnUpdated(Action callback) override { waiting = callback; }
  std::string GetString(const std::string& key) const override { throw std::out_of_range(key); }
  int GetInt(const std::string&) const override { return 7; }
  bool GetBool(const std::string&) const override { return true; }
  RemoteConfig::Dictionary GetDictionary(const std::string&) const override { return {}; }
};

class RemoteConfigTest : public test::CoreTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    CoreTest::Configure(options, registry);
    registry.Add(RemoteConfig::ServiceFactory{[] { return std::make_shared<SlowService>(); }});
  }
};

TEST_F(RemoteConfigTest, ADesktopHasOnlyDefaultsAndAPhoneWaitsForItsService) {
  int updates = 0;
  const Action count{kForever, [&] { ++updates; }};
  EXPECT_FALSE(RemoteConfig::IsUpdated());
  EXPECT_EQ(RemoteConfig::GetInt("n", 10), 10);
  // The third argument turns a missing key into an exception instead of the default.
  EXPECT_THROW(RemoteConfig::GetInt("n", 10, true), std::out_of_range);
  RemoteConfig::Update(count);
  EXPECT_EQ(updates, 1);

  platform = Platform::Android;
  Restart();
  EXPECT_EQ(RemoteConfig::GetInt("n", 10), 7);
  EXPECT_EQ(RemoteConfig::GetString("s", "default"), "default");
  RemoteConfig::Update(count);
  RemoteConfig::UpdateWhileSceneLoading();
  // The desktop update called back at once. This one is still waiting in the service, so the count
  // stays at 1.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(SceneLoaderBase::FindLoadable<SlowService>()->waiting, count);
}

}  // namespace
}  // namespace QEL
