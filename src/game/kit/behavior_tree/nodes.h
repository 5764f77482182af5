#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A behaviour tree for computer players. Each tick walks it from the root; no node remembers a running child.
namespace Game::Scripts::BehaviorTree {

enum class TaskStatus { Running = 1, Success = 2, Failure = 3 };

class Node {
 public:
  using Children = std::vector<std::unique_ptr<Node>>;

  explicit Node(Children children = {});
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// One tick.
  virtual TaskStatus Evaluate() = 0;

  void AttachChild(std::unique_ptr<Node> child);
  /// Null for a root.
  Node* Parent() const { return _parent; }

 protected:
  Children _childrens;

 private:
  Node* _parent = nullptr;
};

/// A list of children: `Sequence(Nodes(std::move(ready), std::make_unique<Jump>()))`.
template <class... Kinds>
Node::Children Nodes(std::unique_ptr<Kinds>... nodes) {
  Node::Children children;
  (children.push_back(std::move(nodes)), ...);
  return children;
}

/// Fails at the first child that fails. It goes on past a running child, and then counts as running.
class Sequence final : public Node {
 public:
  using Node::Node;
  TaskStatus Evaluate() override;
};

/// Answers as its first child that runs or succeeds.
class Selector final : public Node {
 public:
  using Node::Node;
  TaskStatus Evaluate() override;
};

/// Ticks its children until so many have failed or succeeded.
class Parallel final : public Node {
 public:
  static constexpr int kNever = -1;

  explicit Parallel(Children children, int numRequiredToFail = kNever, int numRequiredToSucceed = kNever);
  TaskStatus Evaluate() override;

 private:
  int _numRequiredToFail;
  int _numRequiredToSucceed;
};

class ConditionNode final : public Node {
 public:
  explicit ConditionNode(std::function<bool()> condition) : _condition(std::move(condition)) {}
  TaskStatus Evaluate() override { return _condition() ? TaskStatus::Success : TaskStatus::Failure; }

 private:
  std::function<bool()> _condition;
};

class FunctionalNode final : public Node {
 public:
  explicit FunctionalNode(std::function<TaskStatus()> evaluate) : _evaluateFunction(std::move(evaluate)) {}
  TaskStatus Evaluate() override { return _evaluateFunction(); }

 private:
  std::function<TaskStatus()> _evaluateFunction;
};

/// Writes a line to the log at each tick.
class LoggerNode final : public Node {
 public:
  LoggerNode(std::string message, TaskStatus result) : _message(std::move(message)), _result(result) {}
  TaskStatus Evaluate() override;

 private:
  std::string _message;
  TaskStatus _result;
};

}  // namespace Game::Scripts::BehaviorTree
