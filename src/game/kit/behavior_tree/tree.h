#pragma once

#include "engine/scene/component.h"
#include "game/kit/behavior_tree/nodes.h"

namespace Game::Scripts::BehaviorTree {

/// Builds a tree when it starts, and ticks it every frame.
class Tree : public engine::Component {
 protected:
  /// The root, or null for no tree.
  virtual std::unique_ptr<Node> SetupTree() = 0;

  void Start() override { _root = SetupTree(); }
  void Update() override {
    if (_root) _root->Evaluate();
  }

 private:
  std::unique_ptr<Node> _root;
};

}  // namespace Game::Scripts::BehaviorTree
