#pragma once

#include "framework/scenes/transition_handler.h"

namespace QEL::SceneManagement {

/// A fade to black and back that keeps its scene, so that the scene can change behind it.
class SimulatedTransition : public TransitionHandler {
 protected:
  SimulatedTransition(std::string target, engine::Action screenChanged, float duration);

  virtual void OnDark() = 0;
  /// Waits for the loadables, for `earliestEnd`, and until activation is allowed.
  engine::Routine WaitUntilReady(engine::Deadline earliestEnd);
  /// Completes, and lets the scene change while the screen is still dark.
  void Finish();

 private:
  void PrepareTransition() final;

  engine::Action _screenChanged;
};

/// The plain kind. It asks no offers, but may show an ad.
class SimulationTransitionHandler final : public SimulatedTransition {
 public:
  SimulationTransitionHandler(engine::Action screenChanged, engine::Action showAds, float overrideDuration);

 private:
  void OnDark() override;
  engine::Routine LoadAction() override;

  engine::Action _showAds;
};

/// The kind that presents a screen to the offers as a scene. An offer's scene is opened beside the present one, and the
/// transition runs until that offer is complete.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
 public:
  SimulationTransitionOffersHandler(std::string transitionName, engine::Action screenChanged, float overrideDuration);

  void CompleteOffer(ISceneOffer& offer) override;

 private:
  void OnDark() override;
  engine::Routine ShowOfferScene();
  engine::Routine LoadAction() override;

  std::string _transitionName;
  engine::RoutineHandle _showingOffer;
};

}  // namespace QEL::SceneManagement
