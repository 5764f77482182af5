#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Runner : Component {
  std::vector<std::string> notes;
  RoutineHandle handle;
  int ticks = 0;

  void Tick() { ++ticks; }

  Routine Note(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }

  Routine TickForEver() {
    for (;;) {
      Tick();
      co_await NextFrame();
    }
  }

  Routine Restart() {
    co_await NextFrame();
    handle.Stop();
    if (++ticks < 3) handle = StartRoutine(Restart());
    co_await Note(Until([] { return true; }), "after its own stop");
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("spilt");
  }

  Routine Nest(Routine inner) {
    notes.emplace_back("before");
    co_await inner;
    notes.emplace_back("after");
  }

  Routine Count(std::string word) {
    notes.push_back(word + " at once");
    co_await NextFrame();
    notes.push_back(word + " next frame");
  }

  Routine Follow(RoutineHandle other) {
    co_await other;
    notes.emplace_back("followed");
  }
};

class Routines : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    _runner = Object::Create("Runner")->Add<Runner>();
  }

  Ref<Runner> _runner;
};

TEST_F(Routines, WaitsFollowTheirOwnClocks) {
  const RoutineHandle game = _runner->StartRoutine(_runner->Nest(_runner->Note(Seconds(1), "game")));
  _runner->StartRoutine(_runner->Follow(game));
  _runner->StartRoutine(_runner->Note(RealSeconds(1), "real"));
  Time::SetScale(0.5f);
  Step(59);
  EXPECT_THAT(_runner->notes, ElementsAre("before"));
  Step(60);
  EXPECT_THAT(_runner->notes, ElementsAre("before", "real"));
  Step();
  EXPECT_THAT(_runner->notes, ElementsAre("before", "real", "game", "after", "followed"));
}

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitAndTakeTheirArgumentsWithThem) {
  {
    std::string word = "first";
    _runner->StartRoutine(_runner->Count(word));
    word = "overwritten";
  }
  EXPECT_THAT(_runner->notes, ElementsAre("first at once"));
  Step();
  EXPECT_THAT(_runner->notes, ElementsAre("first at once", "first next frame"));
}

TEST_F(Routines, OneMayStopAndRestartItself) {
  _runner->handle = _runner->StartRoutine(_runner->Restart());
  Step(10);
  EXPECT_EQ(_runner->ticks, 3);
  EXPECT_THAT(_runner->notes, testing::IsEmpty());
}

TEST_F(Routines, TheyEndWithDeactivationOrTheirOwner) {
  _runner->StartRoutine(_runner->TickForEver());
  _runner->SetEnabled(false);
  Step();
  _runner->GetObject().SetActive(false);
  _runner->GetObject().SetActive(true);
  Step();
  EXPECT_EQ(_runner->ticks, 2);

  auto owner = std::make_unique<Owner>();
  const RoutineHandle handle = StartRoutine(*owner, _runner->TickForEver());
  owner.reset();
  Step();
  EXPECT_EQ(_runner->ticks, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AFailureEndsTheWholeChainUnlessAStepperHandlesIt) {
  _runner->StartRoutine(_runner->Nest(_runner->Fail()));
  Step(2);
  EXPECT_TRUE(TookError("spilt"));
  EXPECT_THAT(_runner->notes, ElementsAre("before"));

  int failures = 0;
  Routine stepped = _runner->Nest(_runner->Fail());
  while (stepped.Step([&](const std::exception_ptr&) { ++failures; })) Step();
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(_runner->notes, ElementsAre("before", "before", "after"));
}

TEST_F(Routines, ScheduledCallsOutlastStopAllAndEndByCancelOrOwner) {
  const Action tick{_runner, &Runner::Tick};
  CallEvery(0.5f, 1, tick);
  _runner->StopAllRoutines();
  _runner->GetObject().SetActive(false);
  Play(2.5f);
  EXPECT_EQ(_runner->ticks, 3);

  CancelCalls({_runner, &Runner::Tick});
  CallAfter(1, tick);
  Play(3);
  EXPECT_EQ(_runner->ticks, 4);

  CallAfter(1, {_runner, [] { ADD_FAILURE() << "called after its owner's end"; }});
  Destroy(_runner->GetObject(), 0.5f);
  Play(2);
  EXPECT_FALSE(_runner);
}

}  // namespace
