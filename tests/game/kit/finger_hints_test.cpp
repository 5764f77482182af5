/*
 * Plays tutorial hand gestures alone and in chains, and checks the clip, the place, the duration
 * and the callbacks. Gestures are passed to a hint, which borrows a hand from the manager, so the
 * manager is initialised first except where its absence is the point. Callbacks append letters to
 * one shared string, and the order of the letters proves the order of events. Frames are run by
 * hand, so the durations are exact to within a frame or two.
 */
#include "game/kit/finger_hints/finger_manager.h"
#include "game/kit/finger_hints/finger_tutorial.h"
#include "game/kit/module.h"
#include "support/app_test.h"

namespace {

using namespace engine;
namespace hints = QEL_Tutorials;
using hints::Directions;
using hints::FingerTutorial;

class FingerHints : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override { Game::RegisterKit(registry); }
  void SetUp() override {
    AppTest::SetUp();
    OpenScene("[{name: Boat, at: [2, 1]}]");
  }

  /// A callback that adds a letter to `heard`.
  Action Note(char letter) {
    return {kForever, [this, letter] { heard += letter; }};
  }
  static Object& HandOf(const FingerTutorial& hint) { return hint.FingerTransform()->GetObject(); }
  static std::string ClipOf(const FingerTutorial& hint) { return hint.FingerTransform()->Skeleton()->AnimationName(); }

  // Plays one gesture from start to end. The clip is read right after Play, so for gestures made
  // of several clips it is the first one that counts; the place is read after the end, when the
  // hand is already hidden.
  template <class Gesture>
  void ExpectGesture(const Gesture& gesture, std::string_view clip, float seconds, Vec2 end) {
    SCOPED_TRACE(clip);
    FingerTutorial hint(gesture);
    const float start = Time::Now();
    hint.Play();
    EXPECT_EQ(ClipOf(hint), clip);
    EXPECT_TRUE(HandOf(hint).IsActiveSelf());
    ASSERT_TRUE(PlayUntil([&] { return !hint.IsPlaying(); }));
    // Start and end are noticed on frame borders, hence the slack of two frames.
    EXPECT_NEAR(Time::Now() - start, seconds, 2 * kFrame);
    EXPECT_LT(glm::distance(HandOf(hint).Position(), end), 0.01f);
    EXPECT_FALSE(HandOf(hint).IsActiveSelf());
  }

  std::string heard;
};

TEST_F(FingerHints, EachGesturePlaysItsClipInItsPlaceForItsTime) {
  hints::FingerManager::Init();
  // One tap takes 1 second, so three loops take 3; the next line adds a delay of 0.5 to one tap
  // and gets 1.5.
  ExpectGesture(hints::Tap({1, 2}).SetLoops(3), "Tap", 3, {1, 2});
  ExpectGesture(hints::Tap(Named("Boat"), true).SetDelay(0.5f), "Tap_Scaling", 1.5f, {2, 1});
  ExpectGesture(hints::DoubleTap({0, 1}, true), "Double_Tap", 1.3f, {0, 1});
  ExpectGesture(hints::TapNHold({3, 0}, 2), "Tap_Down", 2, {3, 0});
  ExpectGesture(hints::Point({1, 1}, Directions::Left), "Point_Left", 0.8f, {1, 1});
  ExpectGesture(hints::Shake({4, 1}), "Shake", 1, {4, 1});
  ExpectGesture(hints::Wipe({5, 1}), "Wipe", 1.2f, {5, 1});
  ExpectGesture(hints::Twist({0, 0}, hints::RotationType::CounterClockWise), "Twist_AntiClockWise", 1.5f, {0, 0});
  ExpectGesture(hints::Zoom({1, 0}, hints::ZoomType::Out), "Zoom_Out", 1.5f, {1, 0});
  ExpectGesture(hints::Swipe({0, 0}, Directions::Down), "Swipe_Down", 1.4f, {0, 0});
  // The longer axis chooses the clip: (1, 3) goes further up than right, and from (2, 0) to (0, 1)
  // is 2 left against 1 up. A swipe of no length falls back to Right.
  ExpectGesture(hints::Swipe({0, 0}, {1, 3}), "Swipe_Up_Stationary", 1.4f, {1, 3});
  ExpectGesture(hints::Swipe({2, 0}, {0, 1}), "Swipe_Left_Stationary", 1.4f, {0, 1});
  ExpectGesture(hints::Swipe({1, 1}, {1, 1}), "Swipe_Right_Stationary", 1.4f, {1, 1});
  // The second loop runs backwards, so after 2 seconds the hand rests where it set out, at (1, 0).
  ExpectGesture(hints::Drag({1, 0}, {3, 0}, 1).SetLoops(2, LoopType::Yoyo), "Tap_Down_Idle", 2, {1, 0});
  // Here the 2 is a speed: 4 units take 2 seconds, and pressing and letting go add the other 0.9.
  ExpectGesture(hints::DragNDrop({0, 0}, {4, 0}, 2).SetSpeedBase(), "Tap_Down", 2.9f, {4, 0});
}

TEST_F(FingerHints, AChainMakesItsPassesButALoneGestureOnlyStops) {
  hints::FingerManager::Init();
  FingerTutorial chain(hints::Tap({0, 0}).OnStart(Note('1')), hints::Shake({0, 0}).OnStart(Note('2')));
  // A pass is a tap and a shake of 1 second each, so two passes end after 4 seconds, within the 6
  // played.
  chain.SetLoops(2).OnComplete(Note('!')).Play();
  Play(6);
  EXPECT_EQ(std::exchange(heard, ""), "1212!");

  FingerTutorial lone(hints::Tap({0, 0}).SetLoops(3).OnStepComplete(Note('s')).OnComplete(Note('c')));
  // The hint's own completion callback stays silent for a single gesture; the "c" comes from the
  // gesture's callback.
  lone.OnComplete(Note('!')).Play();
  Play(4);
  EXPECT_EQ(heard, "sssc");
  // A hint needs at least one gesture; an empty list throws.
  EXPECT_THROW(FingerTutorial(FingerTutorial::Primitives{}), std::out_of_range);
}

TEST_F(FingerHints, ADropPressesAgainInEachLoopAndCompletesOnlyWhenItShould) {
  hints::FingerManager::Init();
  FingerTutorial hint(hints::DragNDrop({0, 0}, {4, 0}, 1).SetLoops(2).OnComplete(Note('c')).OnPause(Note('p')),
                      hints::Wipe({0, 0}).SetLoops(kEndless));
  hint.Play();
  // A loop lasts 1 second of dragging plus 0.9 for press and release. At 1.7 the finger is
  // lifting, and at 2.1 it is 0.2 into the second loop, pressing again at x 0.
  Play(1.7f);
  EXPECT_EQ(ClipOf(hint), "Tap_Up");
  Play(0.4f);
  EXPECT_EQ(ClipOf(hint), "Tap_Down");
  EXPECT_NEAR(HandOf(hint).Position().x, 0, 0.01f);

  // The 5 seconds would outlast the remaining loop if the pause did not hold. Hiding, showing and
  // stopping afterwards add no letter, so a stop doesn't count as completion.
  hint.Pause();
  Play(5);
  hint.Play();
  hint.Hide();
  hint.Show();
  hint.Stop();
  EXPECT_EQ(heard, "p");

  hint.Play();
  // Skipping ahead does complete the current gesture, hence the "c", and then starts the endless
  // wipe.
  hint.NextStep();
  EXPECT_EQ(heard, "pc");
  EXPECT_EQ(ClipOf(hint), "Wipe");
}

TEST_F(FingerHints, AHiddenHintKeepsUpdatingAndShowsItsGestureFromTheStart) {
  hints::FingerManager::Init();
  FingerTutorial hint(hints::Drag({0, 0}, {4, 0}, 1));
  hint.OnUpdate(Note('u')).Play();
  Play(0.5f);
  hint.Hide();
  // A second Hide in a row must change nothing.
  hint.Hide();
  heard.clear();
  Step(100);
  EXPECT_EQ(heard.size(), 100u);
  EXPECT_FALSE(HandOf(hint).IsActiveSelf());
  // Showing restarts the drag: 0.25 of a second over 4 units in 1 second gives x 1. Had it gone on
  // from where it was hidden, x would be past 2.
  hint.Show();
  Play(0.25f);
  EXPECT_NEAR(HandOf(hint).Position().x, 1, 0.1f);
}

TEST_F(FingerHints, TheHandGoesWithAMovingParent) {
  hints::FingerManager::Init();
  // The boat moves from (2, 1) to (3, 1). The tap sits at the boat's own place and ends at (3, 1),
  // while the zoom keeps its world place and takes only the shift, ending at (1, 0).
  FingerTutorial follows(hints::Tap({0, 0}).SetParent(Named("Boat")));
  FingerTutorial hangs(hints::Zoom({0, 0}, hints::ZoomType::In).SetParent(Named("Boat")));
  FingerTutorial swipes(hints::Swipe(Named("Boat"), Directions::Up).SetParent(Named("Boat")));
  follows.Play();
  hangs.Play();
  swipes.Play();
  Named("Boat")->Translate({1, 0});
  Step();
  EXPECT_EQ(HandOf(follows).Position(), Vec2(3, 1));
  EXPECT_EQ(HandOf(hangs).Position(), Vec2(1, 0));
  EXPECT_EQ(HandOf(swipes).Position(), Vec2(3, 1)) << "a short swipe goes along, its clip moving the hand";
  // The parent goes while three hints still play under it; the frames after that must run without
  // trouble.
  Destroy(Named("Boat"));
  Play(2);
}

TEST_F(FingerHints, TwoHintsNeverShareAHand) {
  hints::FingerManager::Init();
  FingerTutorial first(hints::Tap({0, 0}));
  // Stopping gives the hand back, so the hint made next gets the same one. Once that hint plays,
  // the first has to take another hand when it starts again.
  first.Stop();
  FingerTutorial second(hints::Shake({1, 0}));
  EXPECT_EQ(second.FingerTransform(), first.FingerTransform());
  second.Play();
  first.Stop();
  first.Play();
  EXPECT_NE(second.FingerTransform(), first.FingerTransform());
  EXPECT_TRUE(HandOf(second).IsActiveSelf());

  // KillAll reaches just the hints that were added, so the second plays on.
  hints::FingerManager::Add(first);
  hints::FingerManager::KillAll();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(FingerHints, AHintEndsSilentlyWithItsSceneOrInItsOwnCallback) {
  hints::FingerManager::Init();
  std::optional<FingerTutorial> hint;
  // The callback destroys the hint from inside the hint's own update. The second tap must not
  // start after that, and the final "c" alone shows that no "2" was heard.
  hint.emplace(hints::Tap({0, 0}).OnComplete({kForever, [&] { hint.reset(); }}), hints::Tap({0, 0}).OnStart(Note('2')));
  hint->Play();
  Play(2);
  EXPECT_FALSE(Stage::Find("Finger"));

  hint.emplace(hints::Tap({0, 0}).SetUpdate(true).OnComplete(Note('c')));
  hint->Play();
  Stage::Load("FingerGallery");  // whose own hint ends with the scene after it
  Play(2);
  // The new scene takes the hand away before the "c" could be heard. The hint object itself
  // survives, and playing it again gets a hand in the new scene.
  OpenScene("[{name: Next}]", "Next");
  EXPECT_EQ(heard, "");
  hint->Play();
  Play(2);
  EXPECT_EQ(heard, "c");
}

TEST_F(FingerHints, TheGalleryHidesOnAPressAndStepsRoundAllItsGestures) {
  Stage::Load("FingerGallery");
  Play(1);
  const auto hand = Named("Finger")->Get<hints::Finger>();
  for (const bool shown : {false, true}) {
    Tap({100, 100});
    EXPECT_EQ(hand->GetObject().IsActiveSelf(), shown);
  }
  // The gallery starts on "Tap" and comes back to it at step 22, not before, so the ring has 22
  // stops.
  for (int step = 1; step <= 22; ++step) {
    Strike(Key::Space);
    EXPECT_EQ(hand->Skeleton()->AnimationName() == "Tap", step == 22) << step;
  }
}

TEST_F(FingerHints, CallsThatComeTooEarlyDoNothing) {
  // Made before the manager is initialised, this hint can be added, killed and played without
  // effect.
  FingerTutorial hint(hints::Tap({0, 0}).OnComplete(Note('c')));
  hints::FingerManager::Add(hint);
  hints::FingerManager::KillAll();
  hint.Play();
  EXPECT_FALSE(hint.IsPlaying());

  hints::FingerManager::Init();
  FingerTutorial unplayed(hints::Tap({0, 0}).OnComplete(Note('c')));
  // Pausing, showing or skipping doesn't start a hint that was never played.
  unplayed.Pause();
  unplayed.Show();
  unplayed.NextStep();
  Play(2);
  EXPECT_FALSE(HandOf(unplayed).IsActiveSelf());
  EXPECT_EQ(heard, "");
}

TEST_F(FingerHints, WithoutAHandHintsDoNothing) {
  // Replaces the hand's template with a plain object before Init reads it. Init reports this, and
  // hints are left with a null finger.
  WriteContent("FingerTutorial/Prefabs/FingerPrefab.template.yaml", "{name: Mitten}");
  hints::FingerManager::Init();
  EXPECT_TRUE(TookError("not the template of a hand"));
  FingerTutorial hint(hints::DragNDrop({0, 0}, {1, 0}, 1).OnComplete(Note('c')), hints::Tap({0, 0}));
  using Hint = FingerTutorial;
  // A frame runs after each call, so that work put off to the next update would show up too.
  for (const auto call : {&Hint::Play, &Hint::Pause, &Hint::Hide, &Hint::Show, &Hint::NextStep, &Hint::Stop}) {
    (hint.*call)();
    Step();
    EXPECT_FALSE(hint.IsPlaying());
  }
  EXPECT_FALSE(hint.FingerTransform());
  EXPECT_EQ(heard, "");
}

TEST_F(FingerHints, AClipThatCannotBeMeasuredTakesNoTime) {
  hints::FingerManager::Init();
  FingerTutorial hint(hints::Tap({0, 0}).SetLoops(3), hints::Shake({0, 0}));
  // An unknown clip has length 0. After Init with null the known clips can't be measured either,
  // so three taps and a shake are over within ten frames.
  EXPECT_EQ(hints::FingerUtils::GetAnimLength(hint.FingerTransform()->Skeleton(), "Snap"), 0);
  hints::FingerUtils::Init(nullptr);
  EXPECT_TRUE(TookError("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\""));
  hint.OnComplete(Note('!')).Play();
  Step(10);
  EXPECT_EQ(heard, "!");
}

TEST_F(FingerHints, ACopyOfAPlayingGestureIsIdle) {
  hints::FingerManager::Init();
  auto original = std::make_unique<hints::Tap>(Vec2(0));
  // No hint is involved here, so the gesture must be given its hand directly.
  original->OnComplete(Note('c')).SetFinger(hints::FingerManager::GetAvaliableFinger());
  original->Play();
  // The copy is taken in mid-play and outlives the original. It must not carry on the run, so "c"
  // is never heard.
  const hints::Tap copy = *original;
  original.reset();
  Play(2);
  EXPECT_EQ(heard, "");
}

}  // namespace
