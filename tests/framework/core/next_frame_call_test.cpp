/*
 * Checks the queue that carries calls over to the next frame: the order in which they run, what a
 * failing or empty call does to the others, and what happens when several threads add at once. A
 * step of the app runs the calls that were waiting when it began.
 */
#include "framework/core/next_frame_call.h"

#include <thread>

#include "framework/core/core_test.h"

namespace QEL {
namespace {

using namespace engine;
using NextFrameCallTest = test::CoreTest;

TEST_F(NextFrameCallTest, RunsInOrderPastFailuresAndDefersWhatIsAddedMeanwhile) {
  std::string ran;
  // The inner call is added while the queue is being run, so it waits for the second step: "ab"
  // first, then "abc".
  NextFrameCall::Add({kForever, [&] { NextFrameCall::Add({kForever, [&] { ran += 'c'; }}); }});
  NextFrameCall::Add({kForever, [&] { ran += 'a'; }});
  NextFrameCall::Add([] { throw std::out_of_range("oops"); });
  NextFrameCall::Add(nullptr);
  NextFrameCall::Add({kForever, [&] { ran += 'b'; }});
  Step();
  EXPECT_EQ(ran, "ab");
  Step();
  EXPECT_EQ(ran, "abc");
  EXPECT_TRUE(TookError("NextFrameCall out_of_range - oops"));
  EXPECT_TRUE(TookError("Please remove call to empty Action"));
}

TEST_F(NextFrameCallTest, AOneTimeCallRunsOnceAFrameAndEndsWithTheApp) {
  int runs = 0;
  const Action count{kForever, [&] { ++runs; }};
  NextFrameCall::AddOneTimeCall(count);
  NextFrameCall::AddOneTimeCall(count);
  EXPECT_TRUE(NextFrameCall::Contains(count));
  Step();
  EXPECT_FALSE(NextFrameCall::Contains(count));
  // This call is still waiting when the app restarts and must be dropped with it, so the count
  // stays at 1.
  NextFrameCall::AddOneTimeCall(count);
  Restart();
  NextFrameCall::Add([] {});
  Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(NextFrameCallTest, SeveralThreadsLoseNothingAndKeepTheirOrder) {
  constexpr int kWriters = 4;
  constexpr int kCalls = 2000;
  std::array<int, kWriters> next{};
  std::atomic<int> finished = 0;
  std::vector<std::jthread> writers;
  writers.reserve(next.size());
  for (int& expected : next) {
    writers.emplace_back([&] {
      for (int call = 0; call < kCalls; ++call) {
        // A call out of turn spoils the sum for good: if call 6 comes when 5 is expected, the
        // counter jumps to 2005 and no later call matches, so it cannot end at 2000.
        NextFrameCall::Add({kForever, [&expected, call] { expected += expected == call ? 1 : kCalls; }});
        NextFrameCall::SavePrefs();
      }
      ++finished;
    });
  }
  while (finished < kWriters) Step();
  // A writer may add its last calls after the loop's final step and before the loop sees it
  // finished.
  Step();
  EXPECT_THAT(next, testing::Each(kCalls));
}

}  // namespace
}  // namespace QEL
