/*
 * Opens the real map and checks its strip of mini-games, tickets, stand, riders and banner, with
 * empty scenes behind the exits that the tests take. Each test starts on an empty stage with ten
 * tickets of each kind, adjusts the shared store if it needs to, and then enters the map through
 * the scene loader. Taps are aimed at world positions that the camera turns into screen points. A
 * derived fixture repeats the setup as a phone, for the one test that needs a banner.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/render/pixels.h"
#include "engine/services/local_ad_network.h"
#include "engine/ui/magnetic_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/flow/map/attractions.h"
#include "game/flow/map/mini_games_menu_manager.h"
#include "game/game_test.h"

namespace Game {
namespace {

using namespace engine;
using testing::Contains;
using testing::Not;

/// The real map, with empty scenes in place of those that it leads to.
class TheMap : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const std::string scene : {"BlowScaper", "SmallPoolScene", "WaterSlide", "IceCreamScene", "StartVideo"}) {
      WriteContent(scene + ".scene.yaml", "objects: []");
    }
    // The boot has to come first, since the store is reached through its instance. The tickets
    // matter even to tests that don't pay, because a map entered with none leaves for the story by
    // itself.
    BootWith("[]");
    Store().goldTicketsCount = Store().silverTicketsCount = 10;
  }

  void Enter() {
    QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map);
    ASSERT_TRUE(Arrives("Map"));
    Play(1);  // the fade swallows taps until it has cleared
  }

  // The offset is in world units and is added before the conversion to pixels, so it means the
  // same at any zoom.
  void Touch(std::string_view path, Vec2 offset = {0, 0}) {
    Tap(Camera::Main()->WorldToScreen(Named(path)->Position() + offset));
  }

  static DataScript& Store() { return *DataScript::Instance(); }
  static std::string Centred() { return Named("Strip")->Get<MagneticList>()->Selected()->Name(); }
  static bool Shows(const std::string& parent, std::string_view path) {
    return Named(parent)->Find(path)->IsActiveSelf();
  }
  // The ticket object inside a counter is active while it flies, which shows which kind is being
  // paid.
  static bool Flies(const std::string& counter) { return Shows(counter, "InWorldUnits/Ticket"); }
};

TEST_F(TheMap, PaysTheRightTicketAndReopensOnThatGame) {
  // WaterSlide appears twice to show the choice of ticket: with 10 silver it takes Silver, and
  // with 0 it falls back to Gold. The second time the press goes to the Play button of an icon
  // that is already centred.
  const struct {
    const char* press;
    int silver;
    const char* ticket;
    const char* scene;
    const char* icon;
  } visits[] = {
      {"RingRace", 10, "Silver", "BlowScaper", "RingRace"},  // it is in the middle already
      {"SmallPool", 10, "Gold", "SmallPoolScene", "SmallPool"},
      {"WaterSlide", 0, "Gold", "WaterSlide", "WaterSlide"},
      {"WaterSlide/Play", 10, "Silver", "WaterSlide", "WaterSlide"},
  };
  Enter();
  EXPECT_EQ(Centred(), "RingRace");
  EXPECT_LT(Named("Gold")->Position().x, Named("Silver")->Position().x);  // in the kiosk's order
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.press);
    Store().silverTicketsCount = visit.silver;
    Touch(std::string("Strip/") + visit.press);
    EXPECT_TRUE(PlayUntil([&] { return Flies(visit.ticket); }, 2));
    // Reads 10 on the third visit too, although a gold ticket already flew on the second: the
    // flight on the map takes nothing off the counter.
    EXPECT_EQ(Named("Gold/Count")->Get<Text>()->GetText(), "10");
    ASSERT_TRUE(Arrives(visit.scene));
    Enter();
    EXPECT_EQ(Centred(), visit.icon);
  }
  // The map is entered once at the start and once after each of four visits, so fx-10 sounds once
  // per entry. The line n-48 belongs to the arrival from the kiosk and must stay silent here.
  EXPECT_THAT(sounds, Contains("fx-10").Times(5));
  EXPECT_THAT(sounds, Not(Contains("n-48")));
}

TEST_F(TheMap, TheFirstPressAloneCounts) {
  Enter();
  // No waiting between these inputs: the drag, the other game and Home all arrive while the first
  // press is being carried out, and none may replace it.
  Touch("Strip/SmallPool");
  Drag({900, 170}, {200, 170});
  Touch("Strip/WaterSlide");
  Touch("Home");
  EXPECT_EQ(Centred(), "SmallPool");
  EXPECT_FALSE(Flies("Silver"));
  EXPECT_TRUE(Arrives("SmallPoolScene"));
}

TEST_F(TheMap, SpinsInAfterTheKioskAndTakesNoPressMeanwhile) {
  // Set before entering, since it makes the strip spin in to IceCream. The map clears it, so the
  // next entry is an ordinary one.
  Store().mapAfterCutScene = true;
  Enter();
  Play(0.6f);
  // Falls during the spin, when the strip isn't ready. If it counted, the strip would not settle
  // on IceCream with its Play button showing.
  Touch("Middle");
  ASSERT_TRUE(PlayUntil([] { return MiniGamesMenuManager::Instance()->IsReady(); }, 3));
  EXPECT_EQ(Centred(), "IceCream");
  EXPECT_TRUE(Shows("Strip", "IceCream/Play"));
  EXPECT_THAT(sounds, Contains("n-48"));
  EXPECT_FALSE(Store().mapAfterCutScene);

  Play(1);
  EXPECT_NEAR(Named("Strip/IceCream")->LocalScale().x, MiniGamesMenuManager::Instance()->MaxIconScale(), 0.001f);
  // Pulls the strip 240 pixels to the left, enough to move IceCream out of the middle, and an icon
  // off the middle hides its Play button.
  Drag({800, 170}, {560, 170}, 1);
  Play(1.5f);
  EXPECT_FALSE(Shows("Strip", "IceCream/Play"));
}

TEST_F(TheMap, AGameWithoutItsSceneSleepsThroughATap) {
  Enter();
  const auto icons = Named("Strip")->GetAllInChildren<MiniGameIcon>();
  const auto sleeper = std::ranges::find_if(icons, [](const auto& icon) { return icon->IsAsleep(); });
  if (sleeper == icons.end()) GTEST_SKIP() << "every game has its scene";
  // Game indices count from 1 and the list from 0, hence the subtraction: game 3 is entry 2.
  Named("Strip")->Get<MagneticList>()->ScrollTo((*sleeper)->GameIndex() - 1);
  Play(2);
  Touch("Middle");
  Play(4);
  // An ASSERT, because the lines below look up objects that exist on the map alone.
  ASSERT_EQ(Stage::ActiveScene(), "Map");
  EXPECT_TRUE(MiniGamesMenuManager::Instance()->IsReady());
  EXPECT_FALSE(Shows("Strip", Centred() + "/Play"));
  EXPECT_THAT(sounds, Contains("fx-12"));
}

TEST_F(TheMap, TheHomeButtonAndAnEmptyPurseLeadHome) {
  Enter();
  Touch("Home");
  EXPECT_TRUE(Arrives("StartVideo"));

  Store().goldTicketsCount = Store().silverTicketsCount = 0;
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map);
  // Doesn't use Enter, whose extra second of play would run into the map's own departure. It
  // catches the moment the map is active, then waits for the story.
  ASSERT_TRUE(PlayUntil([] { return Stage::ActiveScene() == "Map"; }));
  EXPECT_TRUE(Arrives("StartVideo"));
}

TEST_F(TheMap, TheStandReactsInFullAndRegainsItsShapeUnderQuickTaps) {
  Enter();
  const Ref<Object> picture = Named("IceCreamStand/play");
  const Vec2 shape = picture->LocalScale();
  // Five taps in one frame. If each reaction took the squashed size as its starting shape, the
  // stand would end up smaller, so the exact original scale is expected afterwards.
  for (int i = 0; i < 5; ++i) Touch("IceCreamStand", {0, 1});
  Step();
  EXPECT_LT(picture->LocalScale().y, shape.y);
  Play(0.3f);
  EXPECT_EQ(picture->LocalScale(), shape);
  const auto front = Named("Front")->Get<SkeletonAnimation>();
  // The figure's clip outlasts the stand's squash: it still plays after 0.3 seconds and has
  // returned to Idle a second later.
  EXPECT_EQ(front->AnimationName(), "OnClick");
  Play(1);
  EXPECT_EQ(front->AnimationName(), "Idle");

  // Empties the log of the earlier clicks, so that a click found below could only come from the
  // deactivated button.
  sounds.clear();
  Named("IceCreamStand")->Get<Map::ButtonScript>()->Activate(false);
  Touch("IceCreamStand", {0, 1});
  EXPECT_THAT(sounds, Not(Contains("Button - Click")));
}

TEST_F(TheMap, RidersPassBehindTheRockAndChildrenKeepPlaying) {
  Enter();
  int plays = 0;
  Named("Orvik")->Get<SkeletonAnimation>()->OnComplete().Add(
      {kForever, [&](std::string_view clip) { plays += clip == "Playing"; }});
  // Covers 20 seconds in steps of a quarter second. Positions further than 2 from the middle are
  // skipped, as the order matters only near the rock. There a rider at height 1.9 is on the far
  // side and must have order 1, while one at 1.2 passes in front with order 3.
  for (int i = 0; i < 80; ++i) {
    Play(0.25f);
    for (const std::string ride : {"RideOne", "RideTwo"}) {
      const Vec2 place = Named(ride)->LocalPosition();
      if (std::abs(place.x) > 2) continue;
      const bool isFar = place.y > 1.6f;
      EXPECT_EQ(Named(ride + "/Rider")->Get<SkeletonAnimation>()->Order(), isFar ? 1 : 3) << ride << " at step " << i;
    }
  }
  EXPECT_GE(plays, 3);
}

/// The map on a phone whose ad network has a banner to show.
class TheMapWithABanner : public TheMap {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    TheMap::Configure(options, registry);
    options.platform = Platform::Android;
  }
};

TEST_F(TheMapWithABanner, ItsPlayButtonStaysClearOfTheBanner) {
  ShowBannersOfOurOwnNetwork();
  // The ad network starts 5 seconds after the device boots, so the map is entered only once a
  // banner can be shown.
  Play(5.1f);
  Enter();
  Play(2);
  const Ref<Object> banner = Stage::Find("LocalBanner/Banner");
  ASSERT_TRUE(banner && banner->IsActiveInHierarchy()) << "the map shows a banner at the bottom";
  const Rect ad = banner->Get<RectTransform>()->ScreenRect();
  const Ref<MiniGameIcon> icon = Named("Strip")->Get<MagneticList>()->Selected()->Get<MiniGameIcon>();
  const Ref<Object> play = icon->GetObject().Find("Play");
  ASSERT_TRUE(play && play->IsActiveInHierarchy());
  const Rect button = play->Get<RectTransform>()->ScreenRect();
  // Screen heights grow upwards here, so the button's smallest y has to exceed the banner's
  // largest.
  EXPECT_GT(button.min.y, ad.max.y) << "the play button's lowest pixel lies above the banner's top";
}

}  // namespace
}  // namespace Game
