#pragma once

#include "framework/scenes/transition_handler.h"

namespace QEL::SceneManagement {

/// A transition that ends in another scene.
class SceneTransition : public TransitionHandler {
 protected:
  using TransitionHandler::TransitionHandler;

  /// Waits for the loadables, loads the target, or failing that the first scene, and completes.
  /// The scene's own progress is reported as `offset + share * progress`.
  engine::Routine LoadTargetScene(float offset, float share);

 private:
  engine::Routine TryLoad(engine::Deadline earliestEnd, float offset, float share);
};

/// The ordinary road: the old scene stands until the new one is ready.
class TransitionHandlerMain final : public SceneTransition {
 public:
  TransitionHandlerMain(std::string scene, float duration) : SceneTransition(std::move(scene), duration) {}

 private:
  void PrepareTransition() override;
  void OnDark();
  engine::Routine LoadAction() override;
};

/// The road through an empty scene, in which the offers are asked.
class TransitionViaEmpty final : public SceneTransition {
 public:
  explicit TransitionViaEmpty(std::string scene) : SceneTransition(std::move(scene), -1) {}

 private:
  void PrepareTransition() override;
  void OnDark();
  engine::Routine LoadEmptyScene();
  engine::Routine LoadAction() override;
};

}  // namespace QEL::SceneManagement
