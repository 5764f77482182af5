/*
 * Checks the springboard game from single rules up to whole visits: how strokes are read, how
 * flights are picked, the held first jump, the deep dive, the podium, and the clothes a jumper
 * wears. SpringboardGame boots the real scene, or a copy with pieces of its text replaced, and
 * plays by asking Scene10 for the wanted direction and dragging that way. Full games wait until
 * swipes are enabled, a direction is shown and no trick is running before they stroke.
 * SpringboardOutfits swaps the real scene for small ones and adds a clothing template that stored
 * preferences can name.
 */
#include "engine/content/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/volleyball-springboard/module.h"
#include "games/volleyball-springboard/springboard/entity.h"
#include "games/volleyball-springboard/springboard/scene10.h"
#include "playtest/sight.h"

namespace JumpingFromSpringboard {
namespace {

using namespace engine;
using Direction = Scene10::SwipeDirection;
using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(SpringboardStrokes, GoTheWayTheyLeanMostAndUprightOnesCountToo) {
  struct Case {
    Vec2 stroke;
    Direction expected;
  };
  // A stroke counts once one of its parts passes 20: {20, 20} is none, {20, 20.5} is up. The
  // larger part decides, and equal parts go to the vertical, so {30, 30} is up and {-30, -30}
  // down. The strokes with a sideways part at or near 0 are there because a slope of y over x
  // would be infinite or huge for them.
  const Case cases[] = {
      {{30, 0}, Direction::right},     {{-30, 5}, Direction::left}, {{30, 30}, Direction::up},
      {{30, -30}, Direction::down},    {{-30, 30}, Direction::up},  {{-30, -30}, Direction::down},
      {{0, 40}, Direction::up},        {{0, -40}, Direction::down}, {{0.2f, 60}, Direction::up},
      {{-0.2f, -60}, Direction::down}, {{20, 20}, Direction::none}, {{15, -20}, Direction::none},
      {{20, 20.5f}, Direction::up},    {{-20, 0}, Direction::none},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.stroke.x << ", " << each.stroke.y);
    EXPECT_EQ(Scene10::ReadStroke(each.stroke), each.expected);
  }
}

TEST(SpringboardFlights, NeverRepeatWhileThereIsAnotherAndAnEmptyListKeepsTheLast) {
  EXPECT_EQ(Scene10::NextFlight({"FlyRocket"}, "FlyRocket"), "FlyRocket");
  EXPECT_EQ(Scene10::NextFlight({}, "FlyPlane"), "FlyPlane");
  // The pick among several is random, so one draw proves little. A fair picker that ignored the
  // last flight would pass all 20 draws about once in a million runs.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Scene10::NextFlight({"FlyRocket", "FlyPaddle"}, "FlyRocket"), "FlyPaddle");
}

class SpringboardGame : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    JumpingFromSpringboard::Register(registry);
    Volleyball::Register(registry);
  }

  /// The game's own scene, changed by the replacements.
  void BootPatched(const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::string text = ReadWholeFile(Content().Find("springboard/JumpingFromSpringboardGame", ".scene.yaml")->path);
    for (const auto& [from, to] : replacements) {
      const auto at = text.find(from);
      // A pattern that is no longer in the scene fails here, so that a scene edited later cannot
      // boot unpatched and still pass. Replacements are made in order, each at the first match
      // only.
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    WriteContent("Test.scene.yaml", text);
    BootInto("Test");
  }

  static Scene10& Game() { return *Scene10::Instance(); }
  static PlayerController& Jumper() { return *Game().CurrentCharacter(); }
  // Being held is not enough for a test that goes on to swipe: the arrow must have a direction
  // too, or Stroke would be given none.
  static bool IsHeld() { return Game().IsHeldForTutorial() && Game().Target() != Direction::none; }

  /// A stroke across the middle of the screen, straight along the direction.
  void Stroke(Direction direction) {
    // Starting from the camera's own centre keeps the drag on the screen wherever the camera has
    // followed the jumper.
    const Vec2 middle = Camera::Main()->WorldToScreen(Camera::Main()->GetObject().Position());
    // A direction of none falls through to the last branch and drags down, so callers wait for a
    // target first.
    const Vec2 way = direction == Direction::left    ? Vec2(-1, 0)
                     : direction == Direction::right ? Vec2(1, 0)
                     : direction == Direction::up    ? Vec2(0, 1)
                                                     : Vec2(0, -1);
    Drag(middle, middle + way * 120.0f, 0.2f);
  }
  // Left is wrong for right, up and down alike; just left itself needs another answer.
  static Direction Wrong(Direction right) { return right == Direction::left ? Direction::right : Direction::left; }
  bool TrickEnds() {
    return PlayUntil([] { return !Game().IsTrickPlaying(); }, 3);
  }
  static bool Finished() { return Game::FinishController::Instance()->IsFinishing(); }
  /// Swipes the way the arrow points, jump after jump, until the finish panel shows.
  bool PlaysToTheStars() {
    // The cap ends a game that asks for swipes for ever. If 60 s pass with neither a request nor
    // the finish, the loop gives up and the last wait returns the verdict.
    for (int swipes = 0; swipes < 400 && !Finished(); ++swipes) {
      if (!PlayUntil(
              [&] {
                return Finished() ||
                       (Game().IsSwipeEnabled() && Game().Target() != Direction::none && !Game().IsTrickPlaying());
              },
              60))
        break;
      // The wait also ends when the finish panel shows, and then there is no target left to swipe
      // at.
      if (Finished()) break;
      Stroke(Game().Target());
      TrickEnds();
    }
    return PlayUntil(Finished, 60);
  }
};

TEST_F(SpringboardGame, TheFirstJumperWaitsInTheAirForTheRightSwipeAndOnlyThatScores) {
  BootInto("JumpingFromSpringboardGame");
  ASSERT_TRUE(PlayUntil([] { return Scene10::Instance() && Game().IsSwipeEnabled(); }, 20));
  EXPECT_EQ(Jumper().playerType, PlayerType::mama);

  // Before the arrow shows a direction, nothing can match it: not even a tap, which asks for no direction.
  ASSERT_EQ(Game().Target(), Direction::none);
  TapOn("Nombo_mama");
  EXPECT_TRUE(Game().IsTrickPlaying());
  EXPECT_EQ(Jumper().points, 0);
  ASSERT_TRUE(TrickEnds());

  ASSERT_TRUE(PlayUntil(IsHeld, 2));
  const float height = Named("Nombo_mama")->Position().y;
  // Two seconds with no input must leave the height exactly as it was; a jumper that merely slowed
  // down would drift.
  Play(2);
  EXPECT_FLOAT_EQ(Named("Nombo_mama")->Position().y, height);

  // A wrong swipe still plays a trick, but it earns nothing and leaves the hold in place, so the
  // same direction can be tried again.
  Stroke(Wrong(Game().Target()));
  EXPECT_EQ(Jumper().points, 0);
  ASSERT_TRUE(TrickEnds());
  EXPECT_TRUE(Game().IsHeldForTutorial());

  // Upright strokes with no sideways part at all are read too.
  Stroke(Game().Target());
  // One right swipe is worth 10 to 19 points, and since nothing was earned before, the total shows
  // that single award.
  EXPECT_THAT(Jumper().points, AllOf(Ge(10), Le(19)));
  ASSERT_TRUE(TrickEnds());
  EXPECT_FALSE(Game().IsHeldForTutorial());
  EXPECT_TRUE(PlayUntil([height] { return Named("Nombo_mama")->Position().y > height + 5; }, 2));
}

TEST_F(SpringboardGame, ADeepDiveSinksTheCameraBelowTheDiverSoThatThePoolFloorShowsUnderIt) {
  BootInto("JumpingFromSpringboardGame");
  const auto diver = Named("Nombo_mama");
  const float surface = Named("SurfaceLine")->Position().y;
  const auto inTheWater = [&] { return diver->Position().y < surface; };
  // Plays the first jumper on until she is below the surface line. The inner wait looks for the
  // water too, because after the plunge no further swipe may be asked for.
  for (int swipes = 0; swipes < 40 && !inTheWater(); ++swipes) {
    const bool asked = PlayUntil(
        [&] {
          return inTheWater() ||
                 (Game().IsSwipeEnabled() && Game().Target() != Direction::none && !Game().IsTrickPlaying());
        },
        30);
    if (!asked || inTheWater()) break;
    Stroke(Game().Target());
    TrickEnds();
  }
  ASSERT_TRUE(inTheWater());

  float deepest = surface;
  bool drainSeen = false;
  bool diverOverFloor = true;
  PlayUntil(
      [&] {
        const float y = diver->Position().y;
        // The two sightings are taken anew at each lower point, so what remains after the wait
        // belongs to the deepest frame. The wait ends once the diver has risen by more than 1:
        // with a deepest point of -12, above -11.
        if (y < deepest) {
          deepest = y;
          // Screen height grows upwards from the lower edge, so a drain above 0 has come into view
          // from below.
          drainSeen = playtest::OnScreen(Named("Poolside/Pool/Drain")->Position()).y > 0;
          // A diver with nothing drawn has no rectangle, and that counts as a failure instead of
          // passing unnoticed.
          const auto body = playtest::OwnScreenRect(*diver);
          diverOverFloor = body && body->min.y > playtest::OnScreen(Named("Poolside/Pool/Floor")->Position()).y;
        }
        return y > deepest + 1;
      },
      8);
  EXPECT_LT(deepest, surface - 8);
  EXPECT_TRUE(drainSeen) << "at the deepest the floor and its drain are in sight";
  EXPECT_TRUE(diverOverFloor) << "and the diver stays above the floor";
}

TEST_F(SpringboardGame, ATapOnTheHeldJumperLetsItGoOnAfterAWhileWithoutWalkingInTheAir) {
  BootInto("JumpingFromSpringboardGame");
  ASSERT_TRUE(PlayUntil(IsHeld, 20));
  Step(2);
  EXPECT_TRUE(Named("Help")->IsActiveSelf());
  EXPECT_TRUE(Named("Finger")->IsActiveSelf());
  // Help is in view at once, but its button answers only after a delay, which the 7.5 s below must
  // cover.
  EXPECT_FALSE(Named("Help")->Get<Button>()->IsInteractable());

  Play(7.5f);
  ASSERT_TRUE(Named("Help")->Get<Button>()->IsInteractable());
  // The count is taken before the tap because a tap read as a missed trick would add a voice to
  // it.
  const auto heard = sounds.size();
  TapOn("Help");
  // The tap lets the jumper go and is not taken for a tap on it as well: no trick, no "try again".
  EXPECT_FALSE(Game().IsTrickPlaying());
  EXPECT_EQ(sounds.size(), heard);
  EXPECT_FALSE(Game().IsHeldForTutorial());
  EXPECT_FALSE(Jumper().WalkCheck());
  EXPECT_FALSE(Named("Finger")->IsActiveSelf());
  EXPECT_FALSE(Named("Help")->IsActiveSelf());
  const float height = Jumper().GetObject().Position().y;
  EXPECT_TRUE(PlayUntil([&] { return Jumper().GetObject().Position().y > height + 1; }, 2));
}

TEST_F(SpringboardGame, ATrickThatTheJumperCannotPlayStillScoresAndIsOverAtOnce) {
  // All five tricks give way to one name the jumper has no animation for. No trick starts, so no
  // end of it can be waited for: the points and the release from the hold must both come from the
  // stroke itself, or the jumper would hang in the air for good.
  BootPatched(
      {{"        - {trickName: JumpFlip}\n        - {trickName: JumpSuperman}\n"
        "        - {trickName: JumpRastopyrka}\n        - {trickName: JumpBump}\n"
        "        - {trickName: JumpSwallow}\n",
        "        - {trickName: NoSuchTrick}\n"}});
  ASSERT_TRUE(PlayUntil(IsHeld, 20));
  Stroke(Game().Target());
  EXPECT_FALSE(Game().IsTrickPlaying());
  EXPECT_THAT(Jumper().points, AllOf(Ge(10), Le(19)));
  EXPECT_FALSE(Game().IsHeldForTutorial());

  // A tap on a jumper plays a trick too, and the list has no fifth one to name.
  const float points = Jumper().points;
  Game().Hit();
  EXPECT_EQ(Jumper().points, points);
}

TEST_F(SpringboardGame, AVisitEndsOnThePodiumWithTheStarsAndTheRecordsKept) {
  BootInto("JumpingFromSpringboardGame");
  EXPECT_TRUE(PlaysToTheStars());
  EXPECT_TRUE(Named("Podium")->IsActiveSelf());
  EXPECT_EQ(Game().JumpedPlayers().size(), 4u);
  // 10 is the least a single right swipe earns, so a record below it would mean that a jumper's
  // points were not saved.
  for (const std::string name : {"Nomby", "Orv", "Mom Dalia", "Dad Bruno"})
    EXPECT_GE(Preferences::GetInt(name + "_SB_Record"), 10) << name;
  // Other sounds may be heard as well, and the order does not count; these have to be among them.
  EXPECT_THAT(sounds,
              testing::IsSupersetOf({"vk-66", "vk-114", "vk-62", "vk-72", "mv-2", "m-7", "mk-1", "vk-118", "splash"}));
}

TEST_F(SpringboardGame, SceneDataThatLacksAPieceLosesThatPieceAndTheVisitStillEndsInTheStars) {
  struct Case {
    const char* what;
    std::pair<std::string, std::string> patch;
  };
  // Each patch takes away one thing that the game looks up by name, by index or as a component.
  // The splash list, for example, shrinks from five entries to two, so an index of 2, 3 or 4 has
  // nothing behind it.
  const Case cases[] = {
      {"a family member", {"    name: Zafi\n", "    name: Somebody\n"}},
      {"portraits",
       {"portrait-girl, springboard/pool/portrait-boy, springboard/pool/portrait-mother, "
        "springboard/pool/portrait-father]",
        "portrait-girl]"}},
      {"the splashes of the last three",
       {"splashes: [springboard/splash-plain, springboard/splash-boy, springboard/splash-girl, "
        "springboard/splash-mother, springboard/splash-father]",
        "splashes: [springboard/splash-plain, springboard/splash-boy]"}},
      {"a water picture",
       {"    SpriteRenderer: {picture: props/water/wave-front, mode: tiled, size: [28.2, 0.8], sortingLayer: "
        "Default}\n",
        ""}},
  };

  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Every case boots a fresh copy of the scene, so the losses do not add up.
    BootPatched({each.patch});
    EXPECT_TRUE(PlaysToTheStars());
  }
}

TEST_F(SpringboardGame, LeavingInMidFlightAndComingBackStartsTheJumpsAfresh) {
  BootInto("JumpingFromSpringboardGame");
  // Leaves while the first flight is under way, when there is a game type, a current jumper and a
  // height that could leak into the next visit.
  ASSERT_TRUE(PlayUntil([] { return Scene10::Instance() && Game().GameType() == Scene10::Scene10_GameType::up; }, 20));
  Strike(Key::Escape);
  ASSERT_TRUE(Arrives("Map"));
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::JumpingFromSpringboardGame);
  ASSERT_TRUE(Arrives("JumpingFromSpringboardGame"));
  // Read straight after the arrival, before the new round has had time to set a type of its own.
  EXPECT_EQ(Game().GameType(), Scene10::Scene10_GameType::none);
  EXPECT_TRUE(Game().JumpedPlayers().empty());
  ASSERT_TRUE(PlayUntil(IsHeld, 20));
  EXPECT_EQ(Jumper().playerType, PlayerType::mama);
}

TEST_F(SpringboardGame, TheWayInEndsInTheJumpsAndItsLampGoesOnAndOff) {
  BootInto("JumpingFromSpringboardStart");
  Play(0.5f);
  const auto lamp = Named("Lampa")->Get<Animator>();
  std::vector<std::string> states;
  // Three taps, not two: the third has to lead back to the first state, which tells a switch from
  // a one-way change. The two steps let the animator take up its new state before it is read.
  for (int i = 0; i < 3; ++i) {
    TapOn("Lampa");
    Step(2);
    states.push_back(lamp->StateName());
  }
  EXPECT_EQ(states, (std::vector<std::string>{"anim", "anim 0", "anim"}));
  EXPECT_TRUE(PlayUntil([] { return Stage::ActiveScene() == "JumpingFromSpringboardGame"; }, 20));
  EXPECT_THAT(sounds, testing::IsSupersetOf({"vk-65", "фейерверки"}));
}

class SpringboardOutfits : public SpringboardGame {
 protected:
  void SetUp() override {
    SpringboardGame::SetUp();
    // The folder matches ResourcePath: the body slot's path plus the stored name Stripes leads to
    // this template.
    WriteContent(
        "resources/Scene7/Body/Stripes.template.yaml",
        "name: Stripes\nSpriteRenderer: springboard/pool/card\nBoxCollider: {}\n"
        "JumpingFromSpringboard.Entity: {currentPart: Body, scaleMama: 0.5, delta_Mama_BodyClothPos: [0.2, 0.3]}\n");
  }
  void Boot() {
    // Dressed has an anchor for the body piece, a drawn body of order 4 and a hidden bare one.
    // Skeletal has no such children, so it stands for a jumper with nowhere to hang clothes.
    BootWith(R"([
      {name: Dressed, JumpingFromSpringboard.PlayerController: {playerType: mama}, JumpingFromSpringboard.EntityPlayer: {},
       children: [{name: Entity_body}, {name: a_0006, SpriteRenderer: {picture: springboard/pool/card, order: 4}},
                  {name: BodyNaked, active: false, SpriteRenderer: springboard/pool/card}]},
      {name: Skeletal, SkeletonAnimation: {rig: cast/walker, skin: Nombo},
       JumpingFromSpringboard.PlayerController: {playerType: zAfi}, JumpingFromSpringboard.EntityPlayer: {}}])");
  }
};

TEST_F(SpringboardOutfits, AStoredBodyPieceFitsItsAnchorAndAJumperWithNoPlaceForItIsLeftAlone) {
  Preferences::SetString("mamaBody", "Stripes");
  Preferences::SetString("zAfiBody", "Stripes");
  Boot();
  Named("Dressed")->Get<EntityPlayer>()->LoadPlayerEntity(true, false, false, false);
  Named("Skeletal")->Get<EntityPlayer>()->LoadPlayerEntity(true, true, true, true);
  Step(3);
  const auto piece = Named("Dressed/Entity_body/Stripes");
  EXPECT_FLOAT_EQ(piece->LocalScale().x, 0.5f);
  // The anchor itself is moved by the piece's offset for this character; it started at the origin,
  // so it ends at the offset.
  EXPECT_THAT(Named("Dressed/Entity_body")->LocalPosition(), test::IsNear({0.2f, 0.3f}));
  // The ordinary body makes way for the bare one, so that the piece is not drawn over other
  // clothes.
  EXPECT_FALSE(Named("Dressed/a_0006")->IsActiveSelf());
  EXPECT_TRUE(Named("Dressed/BodyNaked")->IsActiveSelf());
  // The order is built on that of the replaced body, 4, and comes to 5, which puts the piece in
  // front.
  EXPECT_EQ(piece->Get<SpriteRenderer>()->Order(), 4 + 1 + 0);
  EXPECT_EQ(Named("Skeletal")->ChildCount(), 0);
}

TEST_F(SpringboardOutfits, ANameThatLeadsOutOfItsFolderLoadsNothing) {
  // Joined to the slot's folder as it stands, ../Body/Stripes would lead back to the real template
  // and load it, so an empty anchor shows that the name was turned down and not just that no file
  // was there.
  for (const std::string name : {"", "../Body/Stripes", "Body/Stripes", "..", "x\\y"}) {
    SCOPED_TRACE(name);
    Preferences::SetString("mamaBody", name);
    // The scene is booted again for each name, so that a piece hung by one case cannot be counted
    // in the next.
    Boot();
    Named("Dressed")->Get<EntityPlayer>()->LoadPlayerEntity(true, false, false, false);
    Step(3);
    EXPECT_EQ(Named("Dressed/Entity_body")->ChildCount(), 0);
    EXPECT_TRUE(Named("Dressed/a_0006")->IsActiveSelf());
  }
}

TEST_F(SpringboardOutfits, ACloudOfFewerThanFourWishesShowsThoseThereAre) {
  BootWith(R"([
    {name: Cloud, active: false, children: [{name: HeadPlace}, {name: BodyPlace}, {name: LegPlace}]},
    {name: Wishes, JumpingFromSpringboard.EntityController: {cloud: Cloud}},
    {name: Hat, SpriteRenderer: springboard/pool/card, BoxCollider: {},
     JumpingFromSpringboard.Entity: {currentPart: Head}},
    {name: Shirt, SpriteRenderer: springboard/pool/card, BoxCollider: {},
     JumpingFromSpringboard.Entity: {currentPart: Body}}])");
  // The list is shorter than the set of slots, so the cloud may not reach for a third or fourth
  // wish. Pieces go by their part, the hat to HeadPlace and the shirt to BodyPlace, and the cloud,
  // inactive until now, is shown by the same call.
  Named("Wishes")->Get<EntityController>()->CloudSetWantedEntity(
      std::vector<Ref<Entity>>{Named("Hat")->Get<Entity>(), Named("Shirt")->Get<Entity>()});
  Step(2);
  EXPECT_TRUE(Named("Cloud")->IsActiveSelf());
  EXPECT_EQ(Named("Cloud/HeadPlace")->ChildCount(), 1);
  EXPECT_EQ(Named("Cloud/BodyPlace")->ChildCount(), 1);
  EXPECT_EQ(Named("Cloud/LegPlace")->ChildCount(), 0);
}

TEST(SpringboardOutfitKeys, NameTheCharacterAndTheSlot) {
  // Outfits are stored in the preferences under these keys, so a changed spelling would no longer
  // find what a player had saved.
  EXPECT_EQ(EntityPlayer::KeyOf(PlayerType::orvik, EntityPart::Leg), "orvikLeg");
  EXPECT_EQ(EntityPlayer::KeyOf(PlayerType::pApa, EntityPart::Hand), "pApaHand");
  EXPECT_EQ(EntityPlayer::ResourcePath(EntityPart::Leg), "Scene7/Leg/");
}

}  // namespace
}  // namespace JumpingFromSpringboard
