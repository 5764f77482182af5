/*
 * Checks when the small banner shows, where it stands and how other things on the screen make room
 * for it. The tests read a fake banner view, which SetUp() borrows from the network's manager once
 * the network has started. Scene visits apply each scene's rules, calls on AdsManager override
 * them, and pop-ups and full-screen ads take the banner away for a while. The two layout tests
 * load a small scene from text and compare sizes and positions with values worked out from the
 * banner's 320 by 50 pixels.
 */
#include "framework/ads/ads_test.h"
#include "framework/ads/banner_listener.h"
#include "framework/ads/small_banner_lifecycle.h"
#include "framework/ui/ordered_views.h"

namespace QEL::ADS {
namespace {

using namespace engine;

class BannerTest : public test::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    SmallBannerLifecycle::StaticAwake();
    banner = &Started().banner;
  }

  /// A pop-up above the banner.
  struct Popup final : Owner, IOrderedView {
    void OnVisibilityChanged(bool) override {}
  };

  test::FakeBannerView* banner = nullptr;
};

TEST_F(BannerTest, FollowsEachScenesRulesAndOverridesUntilTheNextFade) {
  Visit("Map");
  EXPECT_TRUE(banner->active);
  EXPECT_EQ(banner->Position(), AdPosition::BottomCenter);

  Visit("IceCreamScene");
  EXPECT_FALSE(banner->active);
  AdsManager::ShowSmallBanner();
  EXPECT_TRUE(banner->active);
  EXPECT_EQ(banner->Position(), AdPosition::BottomLeft) << "the scene's corner holds for a forced banner";

  // The switch is started without waiting for its end, so that the banner can be watched halfway.
  // The show forced in IceCreamScene has to end within 2 seconds, and after Settle() Map's own
  // rules bring the banner back.
  SceneLoaderBase::SwitchToScene("Map");
  PlayUntil([&] { return !banner->active; }, 2);
  EXPECT_FALSE(banner->active) << "hidden as soon as the screen darkens";
  Settle();
  EXPECT_TRUE(banner->active);
}

TEST_F(BannerTest, ARefreshMovesTheBannerAndKeepsItsSize) {
  Visit("Map");
  const AdSize size = AdsManager::GetAdSize();
  AdsManager::RefreshSmallBanner(AdPosition::TopRight, AdSize::None);
  EXPECT_EQ(banner->Position(), AdPosition::TopRight);
  EXPECT_EQ(AdsManager::GetAdSize(), size);
  EXPECT_TRUE(banner->active);
}

TEST_F(BannerTest, AHideAskedBehindTheFadeHoldsForTheWholeNewScene) {
  Visit("Map");
  // The active scene changes while the screen is dark, so this hide is asked between two scenes.
  // The 3 seconds played after the visit would catch a banner that comes back late.
  Stage::OnActiveSceneChanged().Add({kForever, [] { AdsManager::HideSmallBanner(); }});
  Visit("WaterSlide");
  EXPECT_FALSE(banner->active);
  Play(3);
  EXPECT_FALSE(banner->active);
}

TEST_F(BannerTest, APopUpCoversItAndAFullScreenAdHidesIt) {
  Visit("Map");
  int hidden = 0;
  AdsManager::OnBannerHidden().Add({kForever, [&] { ++hidden; }});
  Popup popup;
  OrderedViewsManager::AddView(&popup);
  EXPECT_FALSE(banner->active);
  EXPECT_EQ(hidden, 1);
  OrderedViewsManager::RemoveView(&popup);
  // The banner is expected back only after this refresh, while the full-screen flag below acts at
  // once in both directions.
  OrderedViewsManager::Refresh();
  EXPECT_TRUE(banner->active);

  AdsInterop::SetFullscreenAdVisible(true);
  EXPECT_FALSE(banner->active);
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_TRUE(banner->active);
}

TEST_F(BannerTest, ReplacedRulesNeverShowIt) {
  // This lifecycle is built beside the manager's own and never installed there. Its Show() must
  // make neither itself visible nor disturb the one in use.
  SmallBannerLifecycle stale(nullptr);
  Visit("Map");
  stale.Show();
  EXPECT_EQ(&AdsManager::BannerLifecycle() == &stale, false);
  EXPECT_FALSE(stale.IsVisible());
  EXPECT_TRUE(AdsManager::BannerLifecycle().IsVisible());
}

TEST_F(BannerTest, AColliderCoversTheBannerWhileItShows) {
  Visit("Map");
  OpenScene(R"(
- {name: Camera, tag: MainCamera, Camera: {size: 5}}
- {name: Cover, BoxCollider: {size: [1, 1]}, QEL.ADS.BannerPannelCollider: {margin: 0.2}}
)");
  Play(0.1f);
  AdsManager::HideSmallBanner();
  const auto collider = Named("Cover")->Get<BoxCollider>();
  EXPECT_EQ(collider->Size(), Vec2(0)) << "a hidden banner is nothing to cover";
  AdsManager::ShowSmallBanner();
  const float pixel = 10.f / 720;  // the camera shows 10 units over 720 pixels
  // The margin is a share of the banner's height and is added once to the width and once to the
  // height. 50 * 0.2 = 10 pixels make a cover of 330 by 60, about 4.58 by 0.83 units.
  EXPECT_NEAR(collider->Size().x, (320 + 50 * 0.2f) * pixel, 1e-3f);
  EXPECT_NEAR(collider->Size().y, 50 * 1.2f * pixel, 1e-3f);
  EXPECT_NEAR(collider->Offset().y, 25 * pixel, 1e-3f) << "from the bottom edge into the screen";
}

TEST_F(BannerTest, APieceOfInterfaceRisesAboveABottomBannerAndComesBack) {
  Visit("Map");
  OpenScene(R"(
- {name: Camera, tag: MainCamera, Camera: {size: 5}}
- name: Hud
  Canvas: {mode: Camera}
  children:
    - {name: Row, at: [30, -244], QEL.ADS.BannerClearance: {gap: 10}}
)");
  Play(0.1f);
  const auto row = Named("Row")->Get<RectTransform>();
  const float units = Named("Hud")->Get<Canvas>()->ScaleFactor();
  AdsManager::HideSmallBanner();
  EXPECT_EQ(row->AnchoredPosition(), Vec2(30, -244));
  AdsManager::ShowSmallBanner();
  // The banner's 50 pixels are divided by the canvas scale, while the gap is already in canvas
  // units. At a scale of 1 the row would rise from -244 to -184.
  EXPECT_NEAR(row->AnchoredPosition().y, -244 + 50 / units + 10, 1e-3f) << "clear of the banner's top edge";
  // The row is slid sideways while it is raised. The later checks show that only its height is
  // managed: x stays at -500, and y returns to exactly -244 and not to the raised height.
  row->SetAnchoredPosition({-500, row->AnchoredPosition().y});
  AdsManager::HideSmallBanner();
  AdsManager::SetBannerPosition(AdPosition::TopCenter);
  AdsManager::ShowSmallBanner();
  EXPECT_EQ(row->AnchoredPosition(), Vec2(-500, -244)) << "a banner above leaves it where it rests, wherever it slid";
  AdsManager::HideSmallBanner();
  AdsManager::SetBannerPosition(AdPosition::BottomLeft);
  AdsManager::ShowSmallBanner();
  EXPECT_GT(row->AnchoredPosition().y, -244.f);
  AdsManager::HideSmallBanner();
  EXPECT_EQ(row->AnchoredPosition().y, -244.f);
}

TEST_F(BannerTest, NeverShowsWithTheBannerOff) {
  AdsInterop::SetEnabledAds(AdTypeFlags::Interstitial);
  Visit("Map");
  AdsManager::ShowSmallBanner();
  EXPECT_FALSE(banner->active);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
}

}  // namespace
}  // namespace QEL::ADS
