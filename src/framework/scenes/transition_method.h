#pragma once

namespace QEL::SceneManagement {

/// How a transition hides the change of scene.
enum class TransitionMethod {
  /// Whatever the settings say.
  Default,
  /// An animated fade.
  Tween,
  /// A cut.
  None,
};

}  // namespace QEL::SceneManagement
