/*
 * Checks when the composite nodes of the behavior tree stop ticking their children and what they
 * answer, and how a Tree component builds and ticks its root. The composites are evaluated once on
 * their own, without an app; the component runs in a booted one.
 */
#include <gtest/gtest.h>

#include "game/game_test.h"
#include "game/kit/behavior_tree/nodes.h"
#include "game/kit/behavior_tree/tree.h"

namespace {

using namespace Game::Scripts::BehaviorTree;
using enum TaskStatus;
using engine::Object;

TEST(BehaviorTree, CompositesDecideAndStopEarlyByTheirOwnRules) {
  using Maker = std::function<std::unique_ptr<Node>()>;
  const Maker sequence = [] { return std::make_unique<Sequence>(); };
  const Maker selector = [] { return std::make_unique<Selector>(); };
  const auto parallel = [](int fail, int succeed) -> Maker {
    return [=] { return std::make_unique<Parallel>(Nodes(), fail, succeed); };
  };
  const struct {
    Maker composite;
    std::vector<TaskStatus> children;
    TaskStatus result;
    // Tells an early stop from a full pass: a sequence goes on past Running but ends at Failure,
    // whereas a selector ends at Running. A parallel ends when either limit is met, and limits of
    // -1 are never met.
    int ticked;
  } cases[] = {
      {sequence, {}, Success, 0},
      {sequence, {Running, Failure, Success}, Failure, 2},
      {sequence, {Success, Running, Success}, Running, 3},
      {selector, {Failure, Running, Success}, Running, 2},
      {selector, {Failure, Failure}, Failure, 2},
      {parallel(1, 2), {Success, Failure, Success}, Failure, 2},
      {parallel(2, 2), {Success, Failure, Success}, Success, 3},
      {parallel(-1, -1), {Success, Failure}, Running, 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    int ticked = 0;
    const std::unique_ptr<Node> composite = each.composite();
    for (const TaskStatus status : each.children) {
      // The status is captured by value because it changes with the loop, the counter by reference
      // because all children share it.
      composite->AttachChild(std::make_unique<FunctionalNode>([&ticked, status] {
        ++ticked;
        return status;
      }));
    }
    EXPECT_EQ(composite->Evaluate(), each.result);
    EXPECT_EQ(ticked, each.ticked);
  }
}

/// Counts how often its tree is built and ticked.
class CountingTree final : public Tree {
 public:
  int built = 0;
  int ticks = 0;

 protected:
  std::unique_ptr<Node> SetupTree() override {
    ++built;
    return std::make_unique<FunctionalNode>([this] {
      ++ticks;
      // Running keeps the root unfinished, so a further tick cannot be mistaken for a restart.
      return Running;
    });
  }
};

using BehaviorTreeComponent = test::GameTest;

TEST_F(BehaviorTreeComponent, BuildsItsTreeOnceAndTicksItEveryFrame) {
  OpenScene("[]");
  const auto tree = Object::Create("Rival")->Add<CountingTree>();
  Step(3);
  EXPECT_EQ(tree->built, 1);
  EXPECT_EQ(tree->ticks, 3);
  tree->SetEnabled(false);
  Step(2);
  EXPECT_EQ(tree->ticks, 3) << "a switched-off tree stands still";
}

}  // namespace
