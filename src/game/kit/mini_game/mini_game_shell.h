#pragma once

#include "engine/input/key.h"
#include "engine/scene/action_list.h"

namespace Game {

/// The ways out of a mini-game: the home button, Escape, and the finish panel's button. However many fingers ask, and
/// whenever they do, the game hears nothing while a transition is under way.
class MiniGameShell final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Calls `exit`; when the scene has wired none, goes back to the map.
  void Leave();
  /// Calls `next`; when the scene has wired none, leaves.
  void Continue();

 private:
  void Start() override;
  void OnKeyPressed(engine::Key key);

  engine::ActionList<> _exit;
  engine::ActionList<> _next;
  bool _leavesOnEscape = true;
};

}  // namespace Game
