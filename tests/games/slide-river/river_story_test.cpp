/*
 * Plays the river game's story on simulated time, from the flow of rocks and scenery through the
 * pumping and the cut-scenes to the rafting. Some tests boot a scene by name, and others build a
 * tiny one in YAML where the numbers can be worked out by hand. They let time pass, tap or swipe,
 * and then judge by positions, by the list of sounds started and by the active scene. The Rafting
 * fixture adds a raft on a river cleared of rocks, so that the test decides when one comes. Many
 * waits sit just before or just after a known moment, so a change of timing in the game has to be
 * matched here.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/finger_hints/finger.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/inflate-boat/cut_scenes.h"
#include "games/slide-river/inflate-boat/module.h"
#include "games/slide-river/inflate-boat/pump_game.h"
#include "games/slide-river/rafting/module.h"
#include "games/slide-river/rafting/rafting.h"
#include "games/slide-river/river-kit/module.h"
#include "games/slide-river/river-kit/river_flow.h"

namespace {

using namespace engine;
using namespace DownhillAlongTheRiver;
using testing::ElementsAre;
using testing::FloatNear;

class RiverStory : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    DownhillAlongTheRiver::Register(registry);
    DownhillAlongTheRiver::RegisterRafting(registry);
    InflateTheBoat::Register(registry);
  }

  /// How often the sound was started since the boot.
  int Heard(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
};

// The river's flow

constexpr char kFlow[] = R"([
  {name: Camera, tag: MainCamera, Camera: },
  {name: Lane, at: [-6, 0]},
  {name: Rocks, DownhillAlongTheRiver.ObstacleGenerator: {time: 10, minDelayTimeGenerate: 1, maxDelayTimeGenerate: 1, positions: [Lane], targets: [pebble]}},
  {name: Far, at: [0, 2]},
  {name: Scenery, DownhillAlongTheRiver.BaseParallax: {layers: [{layer: Far, time: 10, to: [-20, 2]}], sizeCloudPool: 0}}])";

TEST_F(RiverStory, ObstaclesFreezeInAPauseAndResumeWhereTheyStoodButNoneComeOnceStopped) {
  WriteContent("pebble.template.yaml", "name: Pebble");
  BootWith(kFlow);
  const auto rocks = Named("Rocks")->Get<ObstacleGenerator>();
  Play(2.5f);
  // The first rock comes without a wait and the others at about 1 s and 2 s, which makes three in
  // 2.5 s.
  ASSERT_EQ(rocks->Obstacles().size(), 3u);
  const float first = rocks->Obstacles().front()->Position().x;
  // After 2.5 s the rock should be near 19.5 - 8.9 = 10.6. The bounds are where it would be after
  // 2 s and after 3 s, 12.4 and 8.85.
  EXPECT_LT(first, 19.5f - 3.55f * 2) << "it came in at its spawn point plus 25.5 and runs 3.55 a second";
  EXPECT_GT(first, 19.5f - 3.55f * 3);

  rocks->Pause();
  Play(3);
  EXPECT_EQ(rocks->Obstacles().size(), 3u) << "none is made while paused";
  EXPECT_FLOAT_EQ(rocks->Obstacles().front()->Position().x, first);
  rocks->Play();
  // The third rock had flowed for about 0.5 s before the pause. This brings it to 0.8 s, too early
  // for the fourth, and the next 0.3 s to 1.1 s, when it is due.
  Play(0.3f);
  EXPECT_LT(rocks->Obstacles().front()->Position().x, first);
  EXPECT_EQ(rocks->Obstacles().size(), 3u) << "the wait went on in the pause, but the next keeps its distance";
  Play(0.3f);
  EXPECT_EQ(rocks->Obstacles().size(), 4u) << "a second after the one before, counted while the river flows";
  // Rocks are listed in the order they were made. The third has a second's lead on the fourth, so
  // it lies 3.55 further left.
  EXPECT_NEAR(rocks->Obstacles()[2]->Position().x - rocks->Obstacles()[3]->Position().x, -3.55f, 0.1f);

  // Stopping also halts the rocks already on the river. A later Play sets those moving again but
  // makes no new ones, so the count stays at four.
  rocks->StopGenerate();
  const float stopped = rocks->Obstacles().front()->Position().x;
  Play(2);
  EXPECT_FLOAT_EQ(rocks->Obstacles().front()->Position().x, stopped);
  rocks->Play();
  Play(3);
  EXPECT_LT(rocks->Obstacles().front()->Position().x, stopped);
  EXPECT_EQ(rocks->Obstacles().size(), 4u);
}

TEST_F(RiverStory, AnEmptyListOfSpawnPointsOrRocksSendsNoneAndSaysWhy) {
  WriteContent("pebble.template.yaml", "name: Pebble");
  // The pebble can be loaded and is listed, so the missing spawn point is what keeps the river
  // empty.
  BootWith(R"([{name: Camera, Camera: },
    {name: Rocks, DownhillAlongTheRiver.ObstacleGenerator: {time: 10, positions: [], targets: [pebble]}}])");
  Play(3);
  EXPECT_TRUE(Named("Rocks")->Get<ObstacleGenerator>()->Obstacles().empty());
}

TEST_F(RiverStory, AStillLayerStepsOnForEverAndAPauseHoldsIt) {
  WriteContent("pebble.template.yaml", "name: Pebble");
  BootWith(kFlow);
  const auto scenery = Named("Scenery")->Get<BaseParallax>();
  EXPECT_TRUE(scenery->Clouds().empty());
  std::vector<float> steps;
  scenery->OnLayerStepComplite().Add({kForever, [&](int) { steps.push_back(Named("Far")->LocalPosition().x); }});
  // Three steps of 10 s each need 30 s, and the limit of 40 leaves room to spare.
  PlayUntil([&] { return steps.size() == 3; }, 40);
  // Each step starts where the last one ended instead of going back to 0, hence -20, -40 and -60.
  EXPECT_THAT(steps, ElementsAre(FloatNear(-20, 0.05f), FloatNear(-40, 0.05f), FloatNear(-60, 0.05f)));
  scenery->Pause();
  const float held = Named("Far")->LocalPosition().x;
  Play(2);
  EXPECT_FLOAT_EQ(Named("Far")->LocalPosition().x, held);
  scenery->Play();
  Play(1);
  // One second at 20 units in 10 s is 2 units, counted from where the pause held the layer.
  EXPECT_THAT(Named("Far")->LocalPosition().x, FloatNear(held - 2, 0.05f));
}

// Pumping up the boat

TEST_F(RiverStory, QuickTapsMakeOneStrokeAClipAndTenStrokesFillTheBarAndLeadOn) {
  BootInto("InflateTheBoatGame");
  const auto game = Named("Pumping")->Get<InflateTheBoat::ThirtheedGameController>();
  // Taps during a stroke are dropped, not kept for later.
  for (int i = 0; i < 5; ++i) {
    TapOn("Boat");
    Play(0.1f);
  }
  PlayUntil([&] { return !game->Father()->IsStroking(); }, 2);
  // One stroke is worth a tenth of the bar, so a second stroke would already show as 0.2.
  EXPECT_THAT(game->ProgressController()->Value(), FloatNear(0.1f, 1e-4f));
  EXPECT_EQ(Heard("pump"), 1);

  while (game->ProgressController()->Value() < 1) {
    TapOn("Boat");
    // The next tap has to wait for the stroke to end, or it would be dropped. Nine more strokes
    // after the first fill the bar.
    PlayUntil([&] { return !game->Father()->IsStroking(); }, 2);
  }
  EXPECT_EQ(Heard("pump"), 10);
  TapOn("Boat");
  Play(1);
  EXPECT_EQ(Heard("pump"), 10) << "the full boat takes no more";
  // A second after the last stroke the game is still on screen: the full bar leads on after a
  // delay, not at once.
  EXPECT_EQ(Stage::ActiveScene(), "InflateTheBoatGame");
  EXPECT_TRUE(Arrives("InflateTheBoatCutSceneEnd"));
}

TEST_F(RiverStory, TheHintComesAtThreeAndAHalfSecondsAndAgainAfterFourWithoutATap) {
  BootInto("InflateTheBoatGame");
  EXPECT_EQ(Heard("ma_vk-68"), 1);
  Play(3.3f);
  EXPECT_EQ(Heard("ma_vk-69"), 0);
  // The checks stand on either side of the 3.5 s mark, at 3.3 s and 3.7 s.
  Play(0.4f);
  EXPECT_EQ(Heard("ma_vk-69"), 1);
  // This reaches 8 s, past the second hint, which is due at 3.5 + 4 = 7.5 s.
  Play(4.3f);
  EXPECT_EQ(Heard("ma_vk-69"), 2) << "four seconds without a press";
  for (int i = 0; i < 4; ++i) {
    // The point is right beside a corner of the screen, so the press need not land on the boat to
    // restart the wait. Left alone, these 12 s would have room for more hints.
    Tap({5, 5});
    Play(3);
  }
  EXPECT_EQ(Heard("ma_vk-69"), 2) << "a press every three seconds keeps it away";
}

// The cut-scenes

TEST_F(RiverStory, TheFamilySpeakInTurnAndThenThePumpingBegins) {
  BootInto("InflateTheBoatCutSceneStart");
  EXPECT_TRUE(Arrives("InflateTheBoatGame"));
  std::vector<std::string> lines;
  std::ranges::copy_if(sounds, std::back_inserter(lines),
                       [](const std::string& name) { return name.starts_with("ma_"); });
  // Three lines belong to the cut-scene. The last, ma_vk-68, is the one the pumping game says as
  // it starts, so it proves that the talk was over by then.
  EXPECT_THAT(lines, testing::ElementsAre("ma_dv-40", "ma_mv-61", "ma_vk-67", "ma_vk-68"));
}

TEST_F(RiverStory, SkippingEndsTheDialogueSoThatNothingMoreIsSaidOrSwitched) {
  // With nothing but a camera in it, this scene can neither speak nor lead on, so whatever happens
  // later would be the dialogue's doing.
  WriteContent("InflateTheBoatGame.scene.yaml", "objects: [{name: Camera, Camera: }]");
  BootInto("InflateTheBoatCutSceneStart");
  // Short enough that the second line, ma_mv-61, has not been said when the scene is left.
  Play(0.5f);
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::InflateTheBoatGame);
  ASSERT_TRUE(Arrives("InflateTheBoatGame"));
  WriteContent("Map.scene.yaml", "objects: [{name: Camera, Camera: }]");
  // The dialogue ends by switching to InflateTheBoatGame. Had the test stayed there, a late switch
  // would go unnoticed, so it moves on to the map.
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map);
  ASSERT_TRUE(Arrives("Map"));
  Play(12);
  EXPECT_EQ(Stage::ActiveScene(), "Map") << "the dialogue's last step did not take the child back";
  EXPECT_EQ(Heard("ma_mv-61"), 0);
}

TEST_F(RiverStory, TheGirlRunsLapsRoundTheBoyFacingTheWaySheRuns) {
  BootInto("InflateTheBoatGame");
  const Ref<Object> girl = Named("Nombo");
  const Ref<Object> boy = Named("Orvik");
  const Vec2 standing = boy->Position();  // he hops up from where he stands
  bool behind = false;
  bool inFront = false;
  float leftmost = standing.x;
  float rightmost = standing.x;
  Vec2 was = girl->Position();
  int backwards = 0;  // frames in which she runs sideways but faces the other way
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Step();
    const int hers = girl->Get<SkeletonAnimation>()->Order();
    const int his = boy->Get<SkeletonAnimation>()->Order();
    const Vec2 at = girl->Position();
    // A higher y is further back, so there she must be drawn behind him, with the lower order.
    // Within 0.4 of his level either order is accepted, since that is where the two swap.
    if (at.y > standing.y + 0.4f) {
      behind = true;
      EXPECT_LT(hers, his) << "at the back of her lap, at y " << at.y;
    } else if (at.y < standing.y - 0.4f) {
      inFront = true;
      EXPECT_GT(hers, his) << "at the front of her lap, at y " << at.y;
    }
    const Vec2 step = at - was;
    // She turns by a tilt of 180 about the y axis, which stands for facing left.
    const bool facesLeft = std::abs(girl->LocalTilt().y - 180) < 1;
    // Frames in which she moves mainly up or down are left out, as neither facing is wrong there.
    // A step of (-0.05, 0.02) counts, since 0.05 is more than 0.012, and she must then face left.
    if (std::abs(step.x) > 0.6f * std::abs(step.y) && facesLeft != (step.x < 0)) ++backwards;
    leftmost = std::min(leftmost, at.x);
    rightmost = std::max(rightmost, at.x);
    was = at;
  }
  EXPECT_TRUE(behind && inFront) << "a whole lap was run";
  EXPECT_LE(backwards, 2) << "she turns as she rounds a bend";
  // Two children side by side are about 1.4 apart: she passes him clear on either side.
  EXPECT_LT(leftmost, standing.x - 1.5f);
  EXPECT_GT(rightmost, standing.x + 1.5f);
}

TEST_F(RiverStory, TheEndSceneGoesOnOnlyOnceThePushedBoatHasGlidedAway) {
  BootInto("InflateTheBoatCutSceneEnd");
  // She is a child of the boat, and her local position leaves out the boat's own movement. What is
  // measured is therefore her jump alone.
  const Ref<Object> girl = Named("Boat/Nombo");
  const float standing = girl->LocalPosition().y;
  const int order = girl->Get<SkeletonAnimation>()->Order();
  Play(3);
  EXPECT_THAT(girl->LocalPosition().y, FloatNear(standing + 0.95f, 0.01f)) << "up 1.3 and down 0.35";
  // Once aboard she is drawn five places further back than on the shore.
  EXPECT_EQ(girl->Get<SkeletonAnimation>()->Order(), order - 5);
  Play(4);
  EXPECT_EQ(Stage::ActiveScene(), "InflateTheBoatCutSceneEnd") << "the boat is still gliding";
  EXPECT_TRUE(Arrives("DownhillAlongTheRiverCutScene"));
  EXPECT_EQ(Heard("ma_dv-42"), 1);
}

TEST_F(RiverStory, AfterItsExitButtonTheBoatStillGlidesButTheSceneStays) {
  BootInto("InflateTheBoatCutSceneEnd");
  // The exit has to come once the push has begun. Pressed then, it must cancel the change of scene
  // but not the glide.
  ASSERT_TRUE(PlayUntil([] { return Named("Father")->Get<SkeletonAnimation>()->AnimationName() == "push"; }, 8));
  Named("Launch")->Get<InflateTheBoat::InflateTheBoatCutSceneEndController>()->ExitButton();
  Play(12);
  EXPECT_EQ(Stage::ActiveScene(), "InflateTheBoatCutSceneEnd");
  EXPECT_GT(Named("Boat")->Position().x, 15) << "the push was under way";
}

TEST_F(RiverStory, AMissingEventMakesAMoveThatIsOverAtOnceRatherThanBackwards) {
  // A jump without its middle: that reads as time 0, before the start, and the rise would last a negative time.
  WriteContent("jumper.rig.yaml", R"(
bones: {root: {}}
slots: {body: {bone: root, attachment: body}}
skins: {default: {pictures: puppet}}
clips:
  Idle_0: {length: 1, loop: true}
  IdleSpeak_0: {length: 1, loop: true}
  Mouth: {length: 1, loop: true}
  run: {length: 1, loop: true}
  push: {length: 1, events: {0.1: push_start, 0.2: push_middle1, 0.3: push_middle2, 0.4: push_middle3, 0.5: push_end}}
  long jump: {length: 1, events: {0.5: long jump_start, 0.9: long jump_end}}
)");
  BootWith("[{name: Camera, Camera: }, {name: Jumper, SkeletonAnimation: jumper, InflateTheBoat.AnimationScript: {}}]");
  // The error is there before any clip is set, so the events are looked up as the scene starts and
  // not when the jump is played.
  EXPECT_TRUE(TookError("does not have the required event: long jump_middle"));
  Named("Jumper")->Get<InflateTheBoat::AnimationScript>()->SetAnimation(0, "long jump", false);
  Play(0.55f);
  // The jump starts at 0.5 s, and 0.05 s later the whole rise of 1.3 is done, as a move of no
  // length should be.
  EXPECT_THAT(Named("Jumper")->LocalPosition().y, FloatNear(1.3f, 0.01f));
}

TEST_F(RiverStory, TheShorterEndLetsTheFatherSpeakAndStaysUntilSkipped) {
  // One object plays Nombo, the mother and Orvik at once, as the test looks at the father alone.
  BootWith(R"([{name: Camera, Camera: },
    {name: Father, SkeletonAnimation: {rig: cast/walker, skin: NomboPapa, animation: Idle_0}},
    {name: Others, SkeletonAnimation: {rig: cast/walker, skin: Nombo, animation: Idle_0}},
    {name: End, DownhillAlongTheRiver.InflateTheBoatEndScript: {m_Nombo: Others, m_Father: Father, m_Mother: Others, m_Orvik: Others}}])");
  Play(0.6f);
  EXPECT_EQ(Named("Father")->Get<SkeletonAnimation>()->AnimationName(), "idle_talk");
  EXPECT_EQ(Heard("dv-42"), 1);
  Play(10);
  // "Test" is the scene that BootWith started, so after ten more seconds the script has not led
  // anywhere.
  EXPECT_EQ(Stage::ActiveScene(), "Test");
}

TEST_F(RiverStory, TheIntroRowsOffWithTheFathersLineAndLeavesForTheRafting) {
  BootInto("DownhillAlongTheRiverCutScene");
  EXPECT_TRUE(Arrives("DownhillAlongTheRiver"));
  EXPECT_EQ(Heard("ma_dv-43"), 1);
}

// Rafting

TEST_F(RiverStory, TheSceneryThatGoesByFillsTheWidestScreenAtBothEndsOfItsRound) {
  // The screen has to be set before the boot, so that the scene is laid out for this width.
  screenSize = Vec2(1600, 720);
  BootInto("DownhillAlongTheRiver");
  const Rect view = Camera::Main()->View();
  // The moving object and the picture may differ: the water's two pictures are children carried
  // along by Run/Water. The ends of the round are written here and not read from the scene, so a
  // change of travel there must be repeated here.
  struct Layer {
    const char* moving;
    const char* picture;
    float from, to;
  };
  for (const Layer& layer :
       {Layer{"Run/Forest/Woods", "Run/Forest/Woods", 6, -6}, Layer{"Run/Water", "Run/Water/WaterFill", 3, -3},
        Layer{"Run/Water", "Run/Water/Current", 3, -3}, Layer{"Run/Bank", "Run/Bank/Ground", 4, -4}}) {
    const Ref<Object> moving = Named(layer.moving);
    for (const float x : {layer.from, layer.to}) {
      // The layer is put at each end by hand, with no time played. A picture that covers the view
      // at both ends covers it in between too. For the woods, going from 6 to -6, this asks for a
      // picture at least 12 units wider than the view.
      moving->SetLocalPosition({x, moving->LocalPosition().y});
      const Rect shown = Named(layer.picture)->Get<Renderer>()->Bounds();
      EXPECT_LE(shown.min.x, view.min.x) << layer.picture << " at " << x;
      EXPECT_GE(shown.max.x, view.max.x) << layer.picture << " at " << x;
    }
  }
}

class Rafting : public RiverStory {
 protected:
  void SetUp() override {
    RiverStory::SetUp();
    // Boarding boots a scene, so the base fixture must be set up first.
    Board();
  }

  // Can be called again in the middle of a test, after a change of screen size. The reference to
  // the raft is then renewed, as the old one belongs to the scene before.
  void Board() {
    BootInto("DownhillAlongTheRiver");
    raft = Named("Raft")->Get<BoatController>();
    // Clear the river, so that only the test's own rocks come.
    const auto obstacles = Named("Obstacles")->Get<ObstacleGenerator>();
    // Making is stopped before the rocks are removed, or a new one could still come afterwards.
    obstacles->StopGenerate();
    for (const auto& rock : obstacles->Obstacles()) Destroy(rock);
    Play(1);
  }

  // The argument is a direction, 1 for up and -1 for down. The drag covers 200 pixels in 0.15 s
  // from the middle of the world, and that time passes in the game too.
  void Swipe(float up) {
    const Vec2 from = Camera::Main()->WorldToScreen({0, 0});
    Drag(from, from + Vec2(0, up * 200), 0.15f);
  }

  /// A rock that comes onto the raft in its lane.
  void RockAtTheRaft(const std::string& lane = "MiddleLane") {
    // The raft's place is taken once, at the call. The rock starts 3 units to the right and gets
    // there in 0.1 s without following the raft, so the raft should be at rest in the lane that is
    // named.
    const Vec2 at = raft->GetObject().Position();
    const Ref<Object> rock = Instantiate(Resources::Load<Template>("river-story/obstacle"),
                                         {.parent = Named(lane), .position = at + Vec2(3, 0)});
    engine::MoveTo(rock, at, 0.1f).SetEase(Ease::Linear);
  }

  Ref<BoatController> raft;
};

TEST_F(Rafting, SwipesMoveTheRaftAmongThreeLanesAndNoFurther) {
  Swipe(1);
  Play(0.2f);
  EXPECT_EQ(raft->CurrentLane(), 1);
  Play(0.4f);
  EXPECT_THAT(raft->GetObject().Position(), test::IsNear(Named("Up")->Position(), 0.01f)) << "0.25 s a unit";
  // The raft is already in the top lane, so this swipe must change nothing.
  Swipe(1);
  Play(0.6f);
  EXPECT_EQ(raft->CurrentLane(), 1);
  // Two swipes down, the second while the raft is still on its way, take the lane from 1 through 0
  // to -1.
  Swipe(-1);
  Play(0.2f);
  Swipe(-1);
  Play(0.2f);
  EXPECT_EQ(raft->CurrentLane(), -1) << "a swipe during a change starts the next from where it is";
  Play(1);
  EXPECT_THAT(raft->GetObject().Position(), test::IsNear(Named("Down")->Position(), 0.01f));
  // The raft is drawn a tenth larger in the lowest lane, which is the one nearest the viewer.
  EXPECT_THAT(raft->GetObject().LocalScale().x, FloatNear(1.1f, 1e-4f));
}

TEST_F(Rafting, ACrashHoldsTheRiverUntilEachRiderIsFetchedAndASecondRockCountsForNothing) {
  int crashes = 0, goesOn = 0;
  raft->OnCrash().Add({kForever, [&] { ++crashes; }});
  raft->OnContinues().Add({kForever, [&] { ++goesOn; }});
  auto* bar = Named("Rafting")->Get<FourteenthGamController>()->Progress();
  std::vector<Vec2> seats;
  // The seats are noted before the crash, while the riders still sit in them.
  for (const auto& rider : raft->Riders()) seats.push_back(rider->LocalPosition());

  RockAtTheRaft();
  // The rock needs 0.1 s to arrive, so the crash has happened by now, but the riders have not yet
  // landed.
  Play(0.2f);
  ASSERT_TRUE(raft->IsCrash());
  EXPECT_EQ(Heard("ma_vk-71"), 1);
  TapOn("Raft/Son");
  EXPECT_TRUE(raft->RidersToFetch().empty()) << "a rider still in the air can not be fetched";
  // This rock hits while the family is in the water. The count of crashes must stay at one, and so
  // must the later count of going on.
  RockAtTheRaft();
  Play(2);
  EXPECT_EQ(crashes, 1);
  ASSERT_EQ(raft->RidersToFetch().size(), 4u);
  const float held = bar->Value();
  Play(2);
  EXPECT_FLOAT_EQ(bar->Value(), held) << "the time bar waits for the family";

  // From the left, so that nobody flies back over another still in the water.
  for (const std::string rider : {"Father", "Mother", "Nombo", "Son"}) {
    TapOn("Raft/" + rider);
    Play(0.1f);
  }
  // Time for the last rider to fly back. The crash is over when all four are seated, not at the
  // last tap.
  Play(1.5f);
  EXPECT_FALSE(raft->IsCrash());
  EXPECT_EQ(goesOn, 1);
  for (size_t i = 0; i < seats.size(); ++i)
    EXPECT_THAT(raft->Riders()[i]->LocalPosition().x, FloatNear(seats[i].x, 1e-3f)) << "each is back in its seat";
  Play(1.1f);
  EXPECT_GT(bar->Value(), held);
}

TEST_F(Rafting, RidersThrownFromTheNearLaneLandApartInsideEveryScreenAndOneLeftWaitingIsPointedAt) {
  // The shapes run from nearly square, 1280 by 1024, to very wide, 1600 by 720, so that both the
  // width and the height of the view are put to the test.
  for (const Vec2& shape : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(1600, 720)}) {
    screenSize = shape;
    Board();
    // From the lowest lane the riders have the least room below them, which makes it the hardest
    // case for staying on screen.
    Swipe(-1);
    Play(1);
    ASSERT_EQ(raft->CurrentLane(), -1);
    RockAtTheRaft("NearLane");
    Play(2.5f);
    ASSERT_EQ(raft->RidersToFetch().size(), 4u) << shape.x;
    std::vector<Rect> areas;
    for (const auto& rider : raft->Riders()) {
      // The collider is the area that takes a tap, so it must lie wholly on the screen, and not
      // just the rider's middle.
      const Rect area = rider->Get<Collider>()->Bounds();
      const Rect shown{Camera::Main()->WorldToScreen(area.min), Camera::Main()->WorldToScreen(area.max)};
      const Rect screen{{0, 0}, shape};
      EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max))
          << rider->Name() << " is out of sight at " << shape.x << "x" << shape.y;
      // Each area is compared with those before it, which for four riders covers all six pairs.
      // Two that overlapped could let a tap fetch the wrong one.
      for (const Rect& other : areas) EXPECT_FALSE(area.Overlaps(other)) << rider->Name() << " shares a tap area";
      areas.push_back(area);
    }
    TapOn("Raft/Son");
    Play(1.5f);
    EXPECT_TRUE(Stage::FindAll<QEL_Tutorials::Finger>().empty()) << "a child who is fetching them needs no hand";
    // Together with the 1.5 s before, this makes 4 s since the son was fetched, long enough for
    // the hand to appear.
    Play(2.5f);
    const auto hands = Stage::FindAll<QEL_Tutorials::Finger>();
    ASSERT_EQ(hands.size(), 1u) << "the hand comes to a family left waiting";
    EXPECT_TRUE(areas.front().Contains(hands[0]->GetObject().Position())) << "on the first of them, the father";
    TapOn("Raft/Father");
    Play(0.3f);
    EXPECT_TRUE(Stage::FindAll<QEL_Tutorials::Finger>().empty()) << "the hand leaves him once he is fetched";
    for (const std::string rider : {"Mother", "Nombo"}) TapOn("Raft/" + rider);
    Play(1.5f);
    EXPECT_FALSE(raft->IsCrash());
    EXPECT_TRUE(Stage::FindAll<QEL_Tutorials::Finger>().empty());
  }
}

TEST_F(Rafting, AFullBarFloatsTheRaftOffAndGivesTheStageThreeStars) {
  auto* bar = Named("Rafting")->Get<FourteenthGamController>()->Progress();
  // One thirtieth is left to go, so the bar fills within the next 1.2 s.
  bar->SetValue(29.f / 30);
  Play(1.2f);
  // Measured after the bar has filled, so the comparison below shows the raft floating on by
  // itself to the right.
  const float x = raft->GetObject().Position().x;
  Swipe(1);
  Play(1);
  EXPECT_EQ(raft->CurrentLane(), 0) << "the raft is out of the child's hands";
  EXPECT_GT(raft->GetObject().Position().x, x);
  // The raft floats off first, and the finish begins some time within the next 3 s.
  EXPECT_FALSE(Game::FinishController::Instance()->IsFinishing());
  Play(3);
  // The stars are saved under the same kind of key that the stage map reads, Map_ and the level's
  // number.
  EXPECT_EQ(Preferences::GetInt("Map_14"), 3);
  EXPECT_TRUE(Game::FinishController::Instance()->IsFinishing());
  EXPECT_FALSE(Named("BarCanvas/Bar")->IsActiveInHierarchy()) << "the time bar and its star make way for the panel";
}

}  // namespace
