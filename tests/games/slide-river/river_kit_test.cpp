/*
 * Checks the shared parts of the river games one by one: character motions and speech, delayed
 * calls, the fill bar, stored stars and ages, and cameras. One fixture registers the module and
 * can open a made-up character; a second builds on it and adds a bar bound to an image. Tests that
 * need objects open a tiny scene written inline, advance frames or game time, and then read the
 * state. Stars and ages are kept outside any scene, so those tests set the values they rely on.
 */
#include <algorithm>

#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "framework/core/pause_manager.h"
#include "game/game_test.h"
#include "game/kit/helpers/skeleton_utils.h"
#include "games/slide-river/river-kit/canvas_manager.h"
#include "games/slide-river/river-kit/module.h"
#include "games/slide-river/river-kit/personage_controller.h"
#include "games/slide-river/river-kit/point_on_map.h"
#include "games/slide-river/river-kit/progress_controller.h"
#include "games/slide-river/river-kit/scene_components.h"
#include "games/slide-river/river-kit/timing.h"

namespace {

using namespace engine;
using namespace DownhillAlongTheRiver;
using testing::ElementsAre;
using testing::FloatNear;

/// A character whose clips are some of the family's motions: each second long but the push.
constexpr char kRig[] = R"(
bones: {root: {}}
slots: {body: {bone: root, attachment: body}}
skins: {default: {pictures: puppet}}
clips:
  Idle2: {length: 1, loop: true}
  idle_talk: {length: 1, loop: true}
  walk: {length: 1, loop: true}
  run: {length: 1, loop: true}
  push: {length: 2.5}
)";

class RiverKit : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override { DownhillAlongTheRiver::Register(registry); }

  Ref<PersonageController> OpenFather() {
    // The rig has to be written before the scene opens, since the scene names it. A fade of 0
    // makes a change of state show at once.
    WriteContent("family.rig.yaml", kRig);
    OpenScene(
        "[{name: Father, SkeletonAnimation: family, Animator: {fade: 0}, "
        "DownhillAlongTheRiver.PersonageController: {typePersonage: FATHER}}]");
    return Named("Father")->Get<PersonageController>();
  }

  static std::string State(const Ref<PersonageController>& character) { return character->Animator()->StateName(); }
};

// Characters

TEST_F(RiverKit, ADelayedMotionAnswersItsLengthAtOnceAndALaterOneTakesItsPlace) {
  const auto father = OpenFather();
  Step();
  // The caller gets the clip's length straight away, 1 second for run, although the motion itself
  // has not begun.
  EXPECT_FLOAT_EQ(father->PlayAnimation(BaseAnimation::RUN, true), 1);
  EXPECT_FLOAT_EQ(father->PlayAnimation(BaseAnimation::PUSH, true), 2.5f);
  std::vector<std::string> entered;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // Only changes are noted, so 30 frames shrink to the states passed through: none at first,
    // then push.
    if (entered.empty() || entered.back() != State(father)) entered.push_back(State(father));
  }
  EXPECT_THAT(entered, ElementsAre("", "push")) << "the run was called off before it began";

  // The made-up rig has no such clip, and asking for it throws instead of answering a length of
  // zero.
  EXPECT_THROW(father->PlayAnimation(BaseAnimation::SNOWBOARD), std::runtime_error);
  try {
    father->PlayAnimation(BaseAnimation::LONG_JUMP);
  } catch (const std::runtime_error& error) {
    // The message carries the state's name with its space, not the enumerator's.
    EXPECT_STREQ(error.what(), "Don't find long jump in animator");
  }
}

TEST_F(RiverKit, TheFamilyHasEveryMotionAndTheBoatScenesEventsComeInOrder) {
  OpenScene(
      "[{name: Father, SkeletonAnimation: {rig: cast/walker, skin: NomboPapa}, Animator: {}, "
      "DownhillAlongTheRiver.PersonageController: {typePersonage: FATHER}}]");
  const auto father = Named("Father")->Get<PersonageController>();
  Step();
  // Walks the whole enumeration, which relies on its values running from 0 without gaps and on
  // IDLE0 being the last.
  for (int i = 0; i <= static_cast<int>(BaseAnimation::IDLE0); ++i) {
    const auto animation = static_cast<BaseAnimation>(i);
    EXPECT_GT(father->PlayAnimation(animation), 0.3f) << father->StateName(animation);
  }
  const SkeletonAnimation& skeleton = *Named("Father")->Get<SkeletonAnimation>();
  // Looks up the times of the named events in the order given, so the answer can be checked for
  // order directly.
  const auto times = [&](std::string_view clip, std::initializer_list<std::string_view> events) {
    std::vector<float> answer;
    for (const std::string_view event : events)
      answer.push_back(Mordavian::Utils::GetAnimationEventTime(skeleton, clip, event));
    return answer;
  };
  // The scenes move the boat and the jumpers between these, so each must come after the last and before the end.
  for (const auto& pushed : {times("push", {"push_start", "push_middle1", "push_middle2", "push_middle3", "push_end"}),
                             times("long jump", {"long jump_start", "long jump_middle", "long jump_end"})}) {
    EXPECT_GT(pushed.front(), 0);
    // Sorted with no two neighbours equal means strictly rising: two events at the same moment
    // would fail as well.
    EXPECT_TRUE(std::ranges::is_sorted(pushed) && std::ranges::adjacent_find(pushed) == pushed.end());
  }
  EXPECT_LT(times("long jump", {"long jump_end"})[0], Mordavian::Utils::GetAnimationDuration(skeleton, "long jump"));
  EXPECT_LT(times("push", {"push_end"})[0], Mordavian::Utils::GetAnimationDuration(skeleton, "push"));
}

TEST_F(RiverKit, AMotionToWaitOnEndsWithItsClipWhetherDelayedOrNot) {
  const auto father = OpenFather();
  Step();
  for (const bool isDelay : {false, true}) {
    // The tween stands for the whole motion: still active at 2.45 seconds, over by 2.55, around a
    // clip of 2.5. A delayed start has to fit within the same margin.
    const Tween push = father->PlayAnimationWithOnComplite(BaseAnimation::PUSH, isDelay);
    EXPECT_EQ(State(father), "push");
    Play(2.45f);
    EXPECT_TRUE(push.IsActive());
    Play(0.1f);
    EXPECT_FALSE(push.IsActive());
  }
}

TEST_F(RiverKit, ALineThatCanNotBePlayedStillEndsTheTalkATenthOfASecondLater) {
  const auto father = OpenFather();
  Step();
  // Talk shows the talking motion for the length of the line and then goes on to the motion given,
  // here run.
  father->Talk("no-such-line", BaseAnimation::RUN);
  EXPECT_EQ(State(father), "idle_talk");
  // A line that cannot be played counts as 0.1 seconds long: at 0.07 the talk still goes on, at
  // 0.14 it is over.
  Play(0.07f);
  EXPECT_EQ(State(father), "idle_talk");
  Play(0.07f);
  EXPECT_EQ(State(father), "run");

  // Speak answers the length and raises only the isTalk flag, which falls again by itself when the
  // time is up.
  EXPECT_FLOAT_EQ(father->Speak("no-such-line"), 0.1f);
  EXPECT_TRUE(father->Animator()->GetBool("isTalk"));
  Play(0.14f);
  EXPECT_FALSE(father->Animator()->GetBool("isTalk"));
  EXPECT_TRUE(TookError("no-such-line"));
}

TEST_F(RiverKit, AWalkPlaysWalkingOnTheWayAndStandsAtTheEnd) {
  const auto father = OpenFather();
  Step();
  // The first argument is the time and the others are the place: after 0.5 seconds Father is still
  // walking, and after 1.5 he stands at (3, 2).
  father->MoveTo(1, 3, 2);
  Play(0.5f);
  EXPECT_EQ(State(father), "walk");
  Play(1);
  EXPECT_THAT(Named("Father")->Position(), test::IsNear({3, 2}));
  EXPECT_EQ(State(father), "Idle2");
}

TEST_F(RiverKit, ATouchReachesOnlyThoseWhoListen) {
  WriteContent("family.rig.yaml", kRig);
  OpenScene(
      "[{name: Camera, Camera: }, {name: Son, SkeletonAnimation: family, Animator: , "
      "BoxCollider: {size: [2, 2]}, DownhillAlongTheRiver.PersonageController: {typePersonage: SON}}]");
  const auto son = Named("Son")->Get<PersonageController>();
  EXPECT_EQ(son->TypePersonage(), Personage::SON);
  Step();
  // A touch with no listeners must pass without harm, and it must not be counted later.
  TapOn("Son");  // nobody listens yet
  int downs = 0;
  int ups = 0;
  son->OnTouchDownEvent().Add({son, [&] { ++downs; }});
  son->OnTouchUpEvent().Add({son, [&] { ++ups; }});
  // One tap is a press and a release, so each event comes exactly once.
  TapOn("Son");
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(RiverKit, TheSmallSceneComponentsDoTheirOneThing) {
  OpenScene(R"([{name: Camera, Camera: {size: 5}, DownhillAlongTheRiver.CameraAspectResize: },
      {name: Puppet, SkeletonAnimation: puppet, Animator: , DownhillAlongTheRiver.SelectePlayAnimation: {animationName: rise},
       DownhillAlongTheRiver.SlotActivator: {slots: [{Slot: hand, Attachment: glove}]},
       DownhillAlongTheRiver.SpineChangeSortingOrder: }])");
  Step();
  const Ref<Object> puppet = Named("Puppet");
  EXPECT_EQ(puppet->Get<Animator>()->StateName(), "rise");
  EXPECT_EQ(puppet->Get<SkeletonAnimation>()->AttachmentIn("hand"), "glove");
  // Another clip is played first; otherwise the check below would pass even if nothing happened
  // when the puppet came back.
  puppet->Get<Animator>()->Play("high");
  puppet->SetActive(false);
  puppet->SetActive(true);
  EXPECT_EQ(puppet->Get<Animator>()->StateName(), "rise") << "it plays again as it comes back";
  puppet->Get<SpineChangeSortingOrder>()->ChangeOrder(12);
  EXPECT_EQ(puppet->Get<SkeletonAnimation>()->Order(), 12);

  const Ref<Camera> camera = Named("Camera")->Get<Camera>();
  // The scene gives the size 5, and the component has replaced it with the size worked out for
  // this camera's own aspect.
  EXPECT_FLOAT_EQ(camera->Size(), CameraAspectResize::CurrentCameraSize(5, camera->Aspect()));
  EXPECT_FALSE(Named("Camera")->Get<CameraAspectResize>()) << "it works once, and goes";
}

// Delays and the update host

TEST_F(RiverKit, ADelayedCallEndsWithItsOwnerAndAFailureInItGoesNoFurther) {
  const auto father = OpenFather();
  int calls = 0;
  // This call is due at 1 second, but its owner is destroyed at 0.6, after the failing call at 0.5
  // has had its turn.
  DC::WaitT(father, 1, {kForever, [&] { ++calls; }});
  DC::WaitT(father, 0.5f, {kForever, [] { throw std::runtime_error("a slip"); }});
  Play(0.6f);
  // The exception is caught and reported as an error, so the frame loop carries on.
  EXPECT_TRUE(TookError("a slip"));
  Destroy(Named("Father"));
  Play(1);
  EXPECT_EQ(calls, 0) << "a call of a character that has gone must not go on";

  OpenScene("[{name: Mother, DownhillAlongTheRiver.PersonageController: {typePersonage: MOTHER}}]", "Next");
  // The counter still stands at 0 here, so the 1 expected below comes from this call alone.
  DC::WaitT(Named("Mother")->Get<PersonageController>(), 0.2f, {kForever, [&] { ++calls; }}, true);
  Play(0.3f);
  EXPECT_EQ(calls, 1);
}

TEST_F(RiverKit, TheHostAndItsWaitsEndWithTheirSceneAndTheNextUseMakesAFreshOne) {
  OpenScene("[]");
  // The host is made on first use, and later calls answer the same one while its scene lasts.
  const Ref<GMB> host = GMB::GetInstance();
  EXPECT_EQ(GMB::GetInstance(), host);
  int frames = 0;
  int waits = 0;
  host->OnUpdateEvent().Add({host, [&] { ++frames; }});
  // The two waits use both orders of arguments and add 1 and 10, so the sum tells which of them
  // ran: 10 means only the one that was not cancelled.
  const RoutineHandle cancelled = DC::Wait(0.5f, {kForever, [&] { ++waits; }});
  DC::Wait({kForever, [&] { waits += 10; }}, 0.5f);
  DC::CancelWait(cancelled);
  Play(0.6f);
  EXPECT_EQ(waits, 10);
  EXPECT_GT(frames, 30);

  // This wait is still pending when the scene changes. It belongs to the old host and must end
  // with it.
  DC::Wait(1, {kForever, [&] { ++waits; }});
  OpenScene("[]", "Next");
  Step();
  EXPECT_FALSE(host);
  const Ref<GMB> fresh = GMB::GetInstance();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->OnUpdateEvent().HasListeners());
  // Plays past the 1 second of the abandoned wait, so a survivor would have raised the count to
  // 11.
  Play(1.5f);
  EXPECT_EQ(waits, 10);
}

TEST_F(RiverKit, TheKitsHelpersOnPlacesAndEvents) {
  EXPECT_EQ(Extension::Add({1, 2, 3}, 0, 1, 0), Vec3(1, 1, 3)) << "it takes away, as the pump's arm expects";
  // Each part keeps the sign of its dividend, as fmod does: -3 by 2 leaves -1, not 1.
  EXPECT_EQ(Extension::Modulo({7.5f, -3, 4}, 2), Vec3(1.5f, -1, 0));
  OpenScene("[{name: Thing, at: [1, 2]}]");
  Object& thing = *Named("Thing");
  // An axis given as nullopt keeps its value, so (1, 2) becomes (1, 5).
  Extension::ChangePosition(thing, std::nullopt, 5, std::nullopt);
  EXPECT_EQ(thing.Position(), Vec2(1, 5));
  Extension::SetPosition(thing, 4, 3, 2);
  // Position has only two parts, so the depth of 2 set above is read back through this helper.
  EXPECT_THAT(Extension::ArrayTransfromToPosition({&thing}), ElementsAre(Vec3(4, 3, 2)));

  Event<> event;
  int heard = 0;
  // The listener takes itself off after the first raise, so the second one finds nobody.
  Extension::CallBack(event, {kForever, [&] { ++heard; }});
  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(event.HasListeners());

  // With a single element the random choice is certain, whichever way the flag is set.
  const std::vector<int> one = {7};
  EXPECT_EQ(Utils::GetRandomElement(one, true), 7);
  EXPECT_EQ(Utils::GetRandomElement(one, false), 7);
  EXPECT_THROW(Utils::GetRandomElement(std::vector<int>{}, true), std::out_of_range);
}

// The fill bar

class RiverBar : public RiverKit {
 protected:
  void SetUp() override {
    // The base sets up first, because opening a scene needs the app running.
    RiverKit::SetUp();
    OpenScene("[{name: Canvas, Canvas: , children: [{name: Bar, RectTransform: , Image: }]}]");
    bar.emplace(Named("Canvas/Bar")->Get<Image>());
  }

  /// The game time at which the bar first reads full.
  float FullAt() {
    // Time is measured from this call, not from the start of the count, so a caller that has
    // already played for a while must add that itself.
    const float start = Time::Now();
    // The comparison is exact because a full bar is held at 1. The limit of 40 leaves room beyond
    // the longest count, 30 seconds.
    EXPECT_TRUE(PlayUntil([&] { return bar->Value() == 1; }, 40));
    return Time::Now() - start;
  }

  // Optional because the image exists only once SetUp has opened the scene, and so that a test can
  // put a new bar in its place.
  std::optional<ProgressController> bar;
};

TEST_F(RiverBar, ATimerFillsTheBarInItsTimeAndAPauseHoldsBackOnlyTheStepItCovers) {
  bar->Timer(30);
  EXPECT_NEAR(FullAt(), 30, 0.05f);

  // A bar takes only one count in its life, so each further timer needs a new bar.
  bar.emplace(Named("Canvas/Bar")->Get<Image>());
  bar->Timer(0);
  // Even a timer of 0 needs its first step to fill the bar, and that comes after 1 second.
  EXPECT_NEAR(FullAt(), 1, 0.05f);

  bar.emplace(Named("Canvas/Bar")->Get<Image>());
  bar->Timer(30);
  Play(4.5f);
  bar->Pause();
  Play(2.5f);
  bar->Continue();
  // The 4.5 and 2.5 seconds already played make the 7 added here. The pause lasts 2.5 seconds but
  // costs only 2: the bar moves in steps, and the step due at 5 seconds comes at 7.
  EXPECT_NEAR(FullAt() + 7, 32, 0.05f);
}

TEST_F(RiverBar, AFullBarSaysSoEveryFrameAndChangesAreReportedOnce) {
  int completions = 0;
  int empties = 0;
  std::vector<float> changes;
  bar->OnComplete().Add({kForever, [&] { ++completions; }});
  bar->OnEmptyProgress().Add({kForever, [&] { ++empties; }});
  bar->OnChangeValue().Add({kForever, [&](float value) { changes.push_back(value); }});
  Step(3);
  // An empty bar reports itself on each frame, not just once, hence 3 for 3 frames.
  EXPECT_EQ(empties, 3);
  bar->AddValue(0.5f);
  // The sum of 1.2 is held at 1. Both additions fall between two frames, so listeners hear of one
  // change, straight to 1.
  bar->AddValue(0.7f);
  Step(3);
  EXPECT_EQ(completions, 3);
  EXPECT_THAT(changes, ElementsAre(1.f));
  // Takes 0.25 away each second; 1.05 seconds hold one such step, from 1 down to 0.75.
  bar->UnCounter(0.25f);
  Play(1.05f);
  EXPECT_THAT(changes, ElementsAre(1.f, 0.75f));
}

TEST_F(RiverBar, ABarCountsOnceAndRefusesANegativeTime) {
  // A refused time leaves the bar unused, which is why the count below may still start.
  EXPECT_THROW(bar->Timer(-1), std::invalid_argument);
  // Adds 0.1 every half second, so the steps at 0.5 and 1 second give 0.2 by the time 1.05 has
  // passed.
  bar->Counter(0.1f, 0.5f);
  try {
    bar->Timer(5);
    ADD_FAILURE() << "a second count started";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Counter works");
  }
  Play(1.05f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
  bar->Stop();
  Play(1);
  EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
  // Stopping does not free the bar for another count: a second one is refused even now.
  EXPECT_THROW(bar->Counter(0.1f), std::logic_error);
}

// The stages and their stars

TEST_F(RiverKit, AStageKeepsItsBestStarsAndOpensTheNext) {
  using Preferences::GetInt;
  Preferences::SetInt("Map_3", 3);
  // Two stars do not lower the three already stored, yet the next stage is opened with 0. The
  // default of -1 tells an opened stage from one never written.
  PointOnMap::SetLevelDone(3, 2);
  EXPECT_EQ(GetInt("Map_3"), 3);
  EXPECT_EQ(GetInt("Map_4", -1), 0);
  PointOnMap::SetLevelDone(4, 1);
  PointOnMap::SetLevelDone(4, 2);
  EXPECT_EQ(GetInt("Map_4"), 2);

  // Stage 14 is the last, so its stars are stored but no fifteenth stage is opened.
  PointOnMap::SetLevelDone(14, 3);
  EXPECT_EQ(GetInt("Map_14"), 3);
  EXPECT_FALSE(Preferences::HasKey("Map_15"));

  // Numbers just outside 1 to 14 are reported as errors rather than thrown, and stage 0 gets no
  // entry.
  for (const int stage : {0, 15}) {
    PointOnMap::SetLevelDone(stage, 3);
    EXPECT_TRUE(TookError(fmt::format("Cant set done level {} Try start on GameMap.", stage)));
  }
  EXPECT_FALSE(Preferences::HasKey("Map_0"));
  // The star count is checked before anything is stored, so stage 6 gets no entry and stage 7
  // stays shut.
  EXPECT_THROW(PointOnMap::SetLevelDone(6, 0), std::out_of_range);
  EXPECT_THROW(PointOnMap::UnlockLevel(15), std::out_of_range);
  EXPECT_FALSE(Preferences::HasKey("Map_6"));
  EXPECT_FALSE(Preferences::HasKey("Map_7"));
}

TEST_F(RiverKit, AStageButtonShowsItsStarsOrStaysGreyWhenLocked) {
  Preferences::SetInt("Map_2", 7);  // more than any button has: all its stars, and no more
  // Builds one stage button with its star box and both stars switched off, so whatever is seen
  // active was switched on by the component. Doubled braces are how fmt writes a single one.
  const auto stage = [](int order) {
    return fmt::format(
        "{{name: Stage{0}, Canvas: , Image: , Button: , DownhillAlongTheRiver.PointOnMap: {{levelOrder: {0}, "
        "startScene: WaterCrossing, starsContainer: Stage{0}/Stars, stars: [Stage{0}/Stars/A, Stage{0}/Stars/B]}}, "
        "children: [{{name: Stars, active: false, children: [{{name: A, active: false}}, {{name: B, active: "
        "false}}]}}]}}",
        order);
  };
  OpenScene(fmt::format("[{}, {}, {}]", stage(1), stage(2), stage(3)));
  EXPECT_EQ(Preferences::GetInt("Map_1", -1), 0) << "the first stage opens itself";
  EXPECT_TRUE(Named("Stage1/Stars")->IsActiveSelf());
  EXPECT_FALSE(Named("Stage1/Stars/A")->IsActiveSelf());
  EXPECT_TRUE(Named("Stage2/Stars/A")->IsActiveSelf());
  EXPECT_TRUE(Named("Stage2/Stars/B")->IsActiveSelf());
  // Nothing is stored for stage 3, which means locked: the star box stays hidden and the image is
  // tinted grey.
  EXPECT_FALSE(Named("Stage3/Stars")->IsActiveSelf());
  EXPECT_EQ(Named("Stage3")->Get<Image>()->GetColor(), (Color{0.8f, 0.8f, 0.8f, 1}));
}

TEST_F(RiverKit, EachGameKeepsItsOwnAgeGroup) {
  WaterCrossing::PlayerAge::SetAge(true);
  EXPECT_TRUE(WaterCrossing::PlayerAge::Is5plus());
  EXPECT_EQ(WaterCrossing::PlayerAge::GetAgeInt(), 5);
  // Setting the age of one game leaves the other at 0, which means no group has been chosen.
  EXPECT_EQ(DownhillAlongTheRiver::PlayerAge::GetAgeInt(), 0);
  DownhillAlongTheRiver::PlayerAge::SetAge(false);
  EXPECT_TRUE(DownhillAlongTheRiver::PlayerAge::Is2plus());
  WaterCrossing::PlayerAge::Clear();
  EXPECT_FALSE(WaterCrossing::PlayerAge::Is5plus());
  EXPECT_FALSE(WaterCrossing::PlayerAge::Is2plus());
  EXPECT_EQ(WaterCrossing::PlayerAge::GetAgeInt(), 0);
  EXPECT_EQ(DownhillAlongTheRiver::PlayerAge::GetAgeInt(), 2);
  // The age belongs to no scene, so it is cleared here and does not carry over into later tests.
  DownhillAlongTheRiver::PlayerAge::Clear();
}

// Cameras

TEST_F(RiverKit, ACameraWidensOnSquarerScreens) {
  // Each class begins at its own lower limit: 1.6 is still 16:10, while 1.5999 already drops to
  // 3:2.
  const std::pair<float, AspectRatio> classes[] = {
      {1.78f, AspectRatio::r16_9},  {1.6667f, AspectRatio::r5_3}, {1.6f, AspectRatio::r16_10},
      {1.5999f, AspectRatio::r3_2}, {1.5f, AspectRatio::r3_2},    {1.333f, AspectRatio::r4_3},
  };
  for (const auto& [aspect, kind] : classes) EXPECT_EQ(CameraAspectResize::CalculateAspect(aspect), kind) << aspect;
  // A size of 5 is meant for 16:9 and stays as it is there; squarer screens get a larger one, up
  // to 6.575 at 4:3.
  EXPECT_FLOAT_EQ(CameraAspectResize::CurrentCameraSize(5, 1.6f), 5.5f);
  EXPECT_FLOAT_EQ(CameraAspectResize::CurrentCameraSize(5, 1.5f), 5.79f);
  EXPECT_FLOAT_EQ(CameraAspectResize::CurrentCameraSize(5, 1.333f), 6.575f);
  EXPECT_FLOAT_EQ(CameraAspectResize::CurrentCameraSize(5, 1.7778f), 5);
}

TEST_F(RiverKit, AFollowingCameraTakesAShareOfTheWayEachFrameButNeverOvershoots) {
  // The raft at (4, 0) with the offset (0, 1) makes (4, 1) the camera's goal.
  const auto open = [this](float speed) {
    OpenScene(
        fmt::format("[{{name: Camera, tag: MainCamera, Camera: , DownhillAlongTheRiver.FollowSmoothCamera: "
                    "{{target: Raft, smoothSpeed: {}, offset: [0, 1]}}}}, {{name: Raft, at: [4, 0]}}]",
                    speed));
  };
  open(0.5f);
  Step();
  // Half of the remaining way goes by each frame: from the origin to (2, 0.5), then to (3, 0.75).
  EXPECT_THAT(Named("Camera")->Position(), test::IsNear({2, 0.5f}));
  Step();
  EXPECT_THAT(Named("Camera")->Position(), test::IsNear({3, 0.75f}));
  // A position set by hand holds through the next frame; the camera takes no share of the way back
  // to the raft.
  Named("Camera")->Get<FollowSmoothCamera>()->SetCameraPosition({-1, -1, 0});
  Step();
  EXPECT_THAT(Named("Camera")->Position(), test::IsNear({-1, -1}));

  // A share above 1 counts as 1: the camera lands on (4, 1) in one frame and stays, where twice
  // the way would have led to (8, 2).
  open(2);
  Step();
  EXPECT_THAT(Named("Camera")->Position(), test::IsNear({4, 1}));
  Step();
  EXPECT_THAT(Named("Camera")->Position(), test::IsNear({4, 1}));
}

}  // namespace
