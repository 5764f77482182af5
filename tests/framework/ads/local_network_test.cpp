/*
 * Runs the game's own ad network in place of the fake and checks that its ads show, can be closed,
 * keep their interval and never hold up a transition. Begin() prepares the pictures, installs the
 * network with a mode and an interval, plays past its start and goes to Map, where each test takes
 * over. The tests find the ad and the banner by name on the stage and close the ad with a tap, as
 * a player would.
 */
#include "engine/device/screen.h"
#include "engine/render/pixels.h"
#include "engine/services/local_ad_network.h"
#include "framework/ads/ads_test.h"

namespace QEL::ADS {
namespace {

using namespace engine;
using Mode = LocalAdNetwork::Mode;

/// Our own network, with one picture for each kind.
class LocalNetworkTest : public test::AdsTest {
 protected:
  void Begin(Mode mode, bool withPictures = true, int interval = 0) {
    const auto folder = Folder() / "ads";
    if (withPictures) {
      for (const char* kind : {"banner", "interstitial"}) {
        std::filesystem::create_directories(folder / kind);
        Pixels::Filled(64, 32, Color::Hex(0x38bde6)).SavePng(folder / kind / "picture.png");
      }
    }
    ReplaceService<AdNetwork, LocalAdNetwork>(
        LocalAdNetwork::Options{.folder = folder, .mode = mode, .interstitialInterval = interval});
    Play(5.1f);
    Visit("Map");
  }

  static bool AdIsUp() { return static_cast<bool>(Stage::Find("LocalAd")); }

  /// Goes to the scene, and closes the ad that shows on the way; answers whether one showed.
  bool GoAndCloseTheAd(const std::string& scene) {
    // The ad has 3 seconds to appear. If it does, 2.5 more pass before the tap, because the close
    // button is not there at first; if it does not, the transition has to settle on its own.
    SceneLoaderBase::SwitchToScene(scene);
    const bool shown = PlayUntil(&AdIsUp, 3);
    if (shown) {
      Play(2.5f);
      TapOn("LocalAd/Close");
    }
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Stage::ActiveScene(), scene);
    return shown;
  }
};

TEST_F(LocalNetworkTest, ShowsAClosableInterstitialBehindTheFadeAndABanner) {
  Begin(Mode::Fill);
  EXPECT_TRUE(Stage::Find("LocalBanner/Banner"));
  const Vec2 banner = AdsManager::GetBannerSizeInPX();
  EXPECT_GT(banner.y, 0.f);
  EXPECT_LT(banner.y, Screen::Size().y / 4) << "the banner's own strip, never the whole screen it is drawn over";
  // The expected shape is 320 / 50 = 6.4, that of the small banner, and not the 64 / 32 = 2 of the
  // picture drawn in it.
  EXPECT_NEAR(banner.x / banner.y, 6.4f, 0.5f);
  SceneLoaderBase::SwitchToScene("WaterSlide");
  ASSERT_TRUE(PlayUntil(&AdIsUp, 3));
  EXPECT_FALSE(Stage::Find("LocalAd/Close")) << "it cannot be closed at once";
  Play(2.5f);
  TapOn("LocalAd/Close");
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Stage::ActiveScene(), "WaterSlide");
  EXPECT_FALSE(AdIsUp());
  EXPECT_THAT(AdsManager::GetInfoLastActiveAd(AdType::Interstitial), testing::StartsWith("Local(Interstitial-"));
}

TEST_F(LocalNetworkTest, TwoSceneChangesWithinTheIntervalShowOneAd) {
  EXPECT_EQ(LocalAdNetwork(LocalAdNetwork::Options{}).settings.interstitialInterval, 60) << "the default";
  Begin(Mode::Fill, true, 30);
  // Begin() has played little past the network's start, far less than 30 seconds, so even the
  // first change shows no ad. The next 30 seconds use up the interval.
  EXPECT_FALSE(GoAndCloseTheAd("WaterSlide")) << "the interval runs from the network's start";
  Play(30);
  EXPECT_TRUE(GoAndCloseTheAd("Map"));
  EXPECT_FALSE(GoAndCloseTheAd("WaterSlide")) << "the next change falls within the interval";
  Play(30);
  EXPECT_TRUE(GoAndCloseTheAd("Map"));
}

TEST_F(LocalNetworkTest, NoFillAFailureOrNoFolderNeverHoldTheGame) {
  for (const auto& [mode, pictures] :
       {std::pair(Mode::NoFill, true), std::pair(Mode::Fail, true), std::pair(Mode::Fill, false)}) {
    Begin(mode, pictures);
    EXPECT_EQ(Visit("WaterSlide"), "WaterSlide");
    EXPECT_FALSE(AdIsUp());
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
    // Begin() makes pictures but never removes them. Without this step the last round, which asks
    // for none, would find those of the rounds before it.
    std::filesystem::remove_all(Folder() / "ads");
  }
}

}  // namespace
}  // namespace QEL::ADS
