/*
 * Leave and Continue are offered to the scene as actions, and Escape joins them through the key
 * listener. Both drop the request while a level is loading, then raise their wired list or fall
 * back, Continue to Leave and Leave to the map.
 */
#include "game/kit/mini_game/mini_game_shell.h"

#include "framework/core/key_listener.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/kit/mini_game/controller_base.h"

namespace Game {

using namespace engine;
using QEL::KeyListener;
using QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel;

void MiniGameShell::Describe(Fields& fields) {
  fields.Optional("exit", _exit);
  fields.Optional("next", _next);
  fields.Optional("escape", _leavesOnEscape);
  fields.Action("Leave", this, &MiniGameShell::Leave);
  fields.Action("Continue", this, &MiniGameShell::Continue);
}

void MiniGameShell::Start() { KeyListener::AddKey(Key::Escape, {this, &MiniGameShell::OnKeyPressed}); }

void MiniGameShell::OnKeyPressed(Key key) {
  // A disabled or inactive shell ignores the key, as does one whose scene turns `escape` off.
  if (key == Key::Escape && _leavesOnEscape && IsActiveAndEnabled()) Leave();
}

void MiniGameShell::Leave() {
  if (IsLoadingLevel()) return;
  if (_exit.IsEmpty()) return ExitToMap();
  _exit.Raise();
}

void MiniGameShell::Continue() {
  if (IsLoadingLevel()) return;
  // Falling back to Leave, not straight to the map, means that a wired `exit` is still honoured.
  if (_next.IsEmpty()) return Leave();
  _next.Raise();
}

}  // namespace Game
