/*
 * Puts work in the way of a scene transition and checks how it moves the shown progress and when
 * it lets the transition end. Download is work whose progress a test sets by hand; the routines
 * below are wrapped in LoadableEnumerator for work that throws or takes many frames. A test queues
 * work, asks for a scene and then plays on, looking at the progress, the scene or the errors.
 */
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/transition_test.h"

namespace QEL {
namespace {

using namespace engine;
using LoadableTest = test::TransitionTest;

/// Is as far as the test says, and ends at 1.
struct Download final : LoadableObject {
  using LoadableObject::LoadableObject;

  // Written by the test and read by the wait in GetInstruction, so at 0.5 the work stays pending
  // and at 1 it can end.
  float progress = 0;

  float Progress() const override { return progress; }
  Routine GetInstruction() override {
    co_await Until([this] { return progress >= 1; });
  }
};

// Waits a frame first, so the exception comes when the routine is resumed and not while it is
// being started.
Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("torn");
}

// The flag is reached only if awaiting a routine that threw returns here instead of passing the
// exception on.
Routine FailWithinAndGoOn(bool* wentOn) {
  co_await Fail();
  *wentOn = true;
}

// Counts before it compares, so a last of 60 leaves 60 in steps after 59 waits.
Routine CountTo(int last, int* steps) {
  while (++*steps < last) co_await NextFrame();
}

TEST_F(LoadableTest, EachHasItsShareOfTheProgressAndLatecomersAreAwaited) {
  float shown = 0;
  SceneLoaderBase::OnLoadProgressChange().Add({kForever, [&](float value) { shown = value; }});
  const auto first = std::make_shared<Download>("first");
  const auto second = std::make_shared<Download>("second");
  first->LoadForNextScene();
  second->LoadForNextScene();
  first->progress = second->progress = 0.5f;
  SceneLoader::SwitchToScene(Scenes::Map);
  Play(2);
  // Only the work now awaited counts: first is half done and owns half of the range, 0.5 / 2 =
  // 0.25. The 0.5 of second adds nothing until first has ended, after which the sum is 0.5 + 0.5 /
  // 2 = 0.75.
  EXPECT_FLOAT_EQ(shown, 0.25f);
  first->progress = 1;
  Play(0.25f);
  EXPECT_NEAR(shown, 0.5, 0.04) << "it moves by at most 1 a second";
  Play(1);
  EXPECT_FLOAT_EQ(shown, 0.75f);

  second->progress = 1;
  std::make_shared<Download>("late")->LoadForNextScene();
  EXPECT_FALSE(Settle());
}

TEST_F(LoadableTest, RemovingTheRunningOneKeepsTheProgressANumber) {
  // NaN fails both comparisons, so a share divided by a count of zero would be caught here too.
  SceneLoaderBase::OnLoadProgressChange().Add([](float value) { EXPECT_TRUE(value >= 0 && value <= 1) << value; });
  const auto download = std::make_shared<Download>("only");
  download->LoadForNextScene();
  SceneLoader::SwitchToScene(Scenes::Map);
  Play(1);
  SceneLoaderBase::RemoveLoadable("only");
  EXPECT_TRUE(download->IsDone());
  EXPECT_TRUE(Settle());
}

TEST_F(LoadableTest, AFailureNeverHoldsTheTransitionWhoeverDrivesTheWork) {
  bool wentOn = false;
  std::make_shared<LoadableEnumerator>(Fail(), "driven by itself")->LoadAsync().LoadForNextScene();
  std::make_shared<LoadableEnumerator>(Fail(), "driven by the transition")->LoadForNextScene();
  std::make_shared<LoadableEnumerator>(FailWithinAndGoOn(&wentOn), "nested")->LoadForNextScene();
  EXPECT_EQ(Visit("Map"), "Map");
  EXPECT_TRUE(wentOn);
  EXPECT_TRUE(TookError("Loadable runtime_error - torn"));
}

TEST_F(LoadableTest, WorkLeftByAStoppedTransitionIsFinishedByTheNext) {
  int steps = 0;
  std::make_shared<LoadableEnumerator>(CountTo(60, &steps), "count")->LoadForNextScene();
  SceneLoader::SwitchToScene(Scenes::Map);
  ASSERT_TRUE(PlayUntil([&] { return steps == 10; }));
  SceneManagement::TransitionHandler::Stop();
  EXPECT_EQ(Visit("Map"), "Map");
  EXPECT_EQ(steps, 60);
}

TEST_F(LoadableTest, OneThatIsNecessaryForASceneHoldsUpOnlyThatScene) {
  const auto download = std::make_shared<Download>("map");
  download->SetNecessaryFor({"Map"});
  EXPECT_EQ(Visit("WaterSlide"), "WaterSlide");
  SceneLoader::SwitchToScene(Scenes::Map);
  EXPECT_FALSE(Settle());
  download->progress = 1;
  EXPECT_TRUE(Settle());
  download->LoadForNextScene();
  EXPECT_TRUE(TookError("already loaded"));
}

TEST_F(LoadableTest, AnEngineOperationCallsBackWhenItEnds) {
  bool opened = false;
  const auto loadable = LoadableExtensions::OnComplete(Stage::Load("Map", LoadMode::Additive),
                                                       {kForever, [&] { opened = Stage::IsOpen("Map"); }});
  EXPECT_TRUE(PlayUntil([&] { return loadable->IsDone(); }));
  EXPECT_TRUE(opened);
}

TEST_F(LoadableTest, WritesBytesAndKnowsAnAddress) {
  // The total picks the unit for both numbers: out of 3 << 20 bytes, 1536 is about 0.001 Mb and is
  // written as 0; out of 1536 bytes, 1000 / 1024 = 0.977 becomes 0.98.
  EXPECT_EQ(LoadableObject::BytesToString(1536, 3 << 20), "0/3 Mb");
  EXPECT_EQ(LoadableObject::BytesToString(512, 1000), "512/1000 b");
  EXPECT_EQ(LoadableObject::BytesToString(1000, 1536), "0.98/1.5 Kb");
  EXPECT_EQ(LoadableObject::BytesToString(0, -1), "0/-1 b");
  EXPECT_TRUE(Download("https://127.0.0.1:8443/a/b?c").IsValidURL());
  for (const char* bad : {"http://example.org/", "https://", "https://a b/", "Texts/english"}) {
    EXPECT_FALSE(Download(bad).IsValidURL()) << bad;
  }
}

}  // namespace
}  // namespace QEL
