/*
 * Evaluates the tree's nodes: the composites call Evaluate on their children in list order and
 * combine the answers. They own their children and keep no progress between ticks, so each tick
 * begins again at the first child.
 */
#include "game/kit/behavior_tree/nodes.h"

#include "engine/core/log.h"

namespace Game::Scripts::BehaviorTree {

Node::Node(Children children) {
  for (auto& child : children) AttachChild(std::move(child));
}

void Node::AttachChild(std::unique_ptr<Node> child) {
  child->_parent = this;
  _childrens.push_back(std::move(child));
}

TaskStatus Sequence::Evaluate() {
  TaskStatus result = TaskStatus::Success;
  for (const auto& child : _childrens) {
    const TaskStatus status = child->Evaluate();
    // Running then Success gives Running, but Running then Failure still gives Failure. Without
    // children the result is Success.
    if (status == TaskStatus::Running) {
      result = status;
    } else if (status != TaskStatus::Success) {
      return status == TaskStatus::Failure ? status : TaskStatus::Success;
    }
  }
  return result;
}

TaskStatus Selector::Evaluate() {
  for (const auto& child : _childrens) {
    const TaskStatus status = child->Evaluate();
    // A running child ends the walk too, so the choices after it are not ticked.
    if (status == TaskStatus::Running || status == TaskStatus::Success) return status;
  }
  return TaskStatus::Failure;
}

Parallel::Parallel(Children children, int numRequiredToFail, int numRequiredToSucceed)
    : Node(std::move(children)), _numRequiredToFail(numRequiredToFail), _numRequiredToSucceed(numRequiredToSucceed) {}

TaskStatus Parallel::Evaluate() {
  int failed = 0;
  int succeeded = 0;
  for (const auto& child : _childrens) {
    const TaskStatus status = child->Evaluate();
    if (status == TaskStatus::Failure) ++failed;
    if (status == TaskStatus::Success) ++succeeded;
    // The counts start at 0, so kNever (-1) is never met. With 2 needed to fail, Failure, Success,
    // Failure ends at the third child.
    if (failed == _numRequiredToFail) return TaskStatus::Failure;
    if (succeeded == _numRequiredToSucceed) return TaskStatus::Success;
  }
  return TaskStatus::Running;
}

TaskStatus LoggerNode::Evaluate() {
  engine::Log::Info("{}", _message);
  return _result;
}

}  // namespace Game::Scripts::BehaviorTree
