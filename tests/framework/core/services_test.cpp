/*
 * Checks the services that live beside the scenes: coroutines, delayed calls, pausing, the back
 * key, the network plug and screen turns. Several tests hand out callbacks that append a letter to
 * one shared string, so a single comparison at the end covers which callbacks ran, how often and
 * in what order.
 */
#include "engine/audio/audio_listener.h"
#include "engine/device/screen.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/orientation_monitor.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/transition_test.h"
#include "support/fake_services.h"

namespace QEL {
namespace {

using namespace engine;

class ServicesTest : public test::TransitionTest {
 protected:
  Action Note(char mark) {
    return {kForever, [this, mark] { notes += mark; }};
  }

  std::string notes;
};

TEST_F(ServicesTest, ThereIsOneAgentAndItComesBackWithItsHost) {
  const auto agent = CoroutineHandler::CheckAgent();
  const auto latecomer = Object::Create("Other")->Add<CoroutineHandler>();
  CoroutineHandler::Destroy(ServiceContainer::Host());
  EXPECT_TRUE(TookError("It is impossible to destroy a service container!"));
  // The change of scene clears away the second handler, while the first one stays the instance in
  // use.
  Visit("Map");
  EXPECT_FALSE(latecomer);
  EXPECT_TRUE(agent && CoroutineHandler::Instance() == agent);

  Destroy(ServiceContainer::Host());
  Step();
  // After the host itself is destroyed, asking for the agent builds a new host along with it.
  EXPECT_EQ(CoroutineHandler::CheckAgent()->GetObject().Name(), "ServiceContainer");
  EXPECT_EQ(Visit("MainMenu"), "MainMenu");
}

TEST_F(ServicesTest, DelayedCallsKeepToTheirClockAndTheirScene) {
  DelayedCallHandler::DelayedCall(Note('r'), 2);
  DelayedCallHandler::DelayedCallScaled(Note('g'), 2);
  // Unlike the other two, this call belongs to its scene: the visit to Map comes before its 2
  // seconds are up, so its mark must not appear.
  DelayedCallHandler::Invoke(Note('!'), 2, true);
  Time::SetScale(0);
  Visit("Map");
  // With the scale at 0 just the unscaled call gets through its 2 seconds. The scaled one starts
  // counting when the scale is back at 1.
  Play(2);
  EXPECT_EQ(notes, "r");
  Time::SetScale(1);
  Play(2.1f);
  EXPECT_EQ(notes, "rg");
}

TEST_F(ServicesTest, ARepeatingCallOutlivesItsFailuresUntilItIsStopped) {
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note('!'), 0), std::invalid_argument);
  const Action failing{kForever, [&] { throw std::runtime_error(notes += 'x'); }};
  const RoutineHandle repeating = DelayedCallHandler::InvokeRepeating(failing, 0.5f);
  CoroutineExtensions::OnComplete(repeating, Note('.'));
  // Calls fall at 0.5, 1.0 and 1.5 seconds, which gives three marks though every one of them
  // throws. Killing the routine then adds the dot at once.
  Play(1.6f);
  CoroutineExtensions::Kill(repeating);
  Play(1);
  EXPECT_EQ(notes, "xxx.");
  EXPECT_TRUE(TookError("CoroutineHandler runtime_error"));
}

TEST_F(ServicesTest, TheBackgroundPausesTheGameUnlessAnAdOrTheGameIsInCharge) {
  PauseManager::OnPause().Add({kForever, [&](bool paused) { notes += paused ? 'P' : 'r'; }});
  const auto goAwayAndReturn = [] {
    App::SetPaused(true);
    App::SetPaused(false);
  };
  goAwayAndReturn();
  AdsInterop::SetFullscreenAdVisible(true);
  // Neither trip leaves a mark while an ad is showing.
  goAwayAndReturn();
  AdsInterop::SetFullscreenAdVisible(false);
  PauseManager::SetPause(true);
  PauseManager::SetPause(true);
  goAwayAndReturn();
  // "Pr" comes from the first trip. The last P is the game's own pause, reported once although set
  // twice, and coming back from the background does not lift it.
  EXPECT_EQ(notes, "PrP");
}

TEST_F(ServicesTest, APauseHoldsTimeSoundAndTweens) {
  // A tween on the real clock ignores the time scale, so a scale of 0 alone would not stop it.
  const Tween tween = Timer(kForever, 5).SetClock(Clock::Real);
  PauseManager::SetPause(true);
  // A scale set during a pause must not start time again; the game runs at 1 once the pause is
  // over.
  Time::SetScale(1);
  Step(5);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(AudioListener::IsPaused());
  EXPECT_FALSE(tween.IsPlaying());
  PauseManager::TogglePause();
  Step(5);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(ServicesTest, TheBackKeyLeavesTheSceneButNotDuringATransition) {
  OpenScene("[{QEL.SceneManagement.SwitchBackToScene: Map}]");
  Strike(Key::Escape);
  // The second press falls into the transition that the first one began and must not disturb it.
  Strike(Key::Escape);
  Settle();
  EXPECT_EQ(Stage::ActiveScene(), "Map");
}

TEST_F(ServicesTest, ThePlugFollowsTheNetwork) {
  auto& machine = ReplaceService<Machine, test::FakeMachine>();
  OpenScene("[{QEL.Utility.NoInternetPlug: Plug}, {name: Plug}]");
  EXPECT_FALSE(Named("Plug")->IsActiveSelf());
  machine.reachability = Reachability::NotReachable;
  // The plug need not appear in the same frame, but it has to within about a second.
  Play(1.1f);
  EXPECT_TRUE(Named("Plug")->IsActiveSelf());
}

TEST_F(ServicesTest, OnlyAScreenThatMayTurnReportsItsTurns) {
  struct Phone : Machine {
    bool CanRotate() const override { return true; }
  };
  // Added while the machine cannot rotate, this callback is not kept, so it stays silent even
  // after the machine is replaced by one that can.
  OrientationMonitor::AddOnOrientationChanged(Note('!'));
  ReplaceService<Machine, Phone>();
  OrientationMonitor::AddOnOrientationChanged(Note('t'));
  Screen::SetSize({720, 1280});
  Step(3);
  EXPECT_EQ(notes, "t");
  // 720 by 1280 is taller than wide.
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

}  // namespace
}  // namespace QEL
