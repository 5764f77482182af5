/*
 * Hands the lane slide's components to the engine's registry in one call, from the scene flow and
 * the girl to the obstacles and the camera.
 */
#include "games/slide-river/lane-slide/module.h"

#include "engine/registry.h"
#include "games/slide-river/lane-slide/character.h"
#include "games/slide-river/lane-slide/obstacles.h"
#include "games/slide-river/lane-slide/scene_flow.h"
#include "games/slide-river/lane-slide/slide_path.h"
#include "games/slide-river/lane-slide/states.h"

namespace Game::Scripts::Game::WaterSlide {

void Register(engine::Registry& registry) {
  // `IInputSystem` has pure virtual methods and cannot be created itself, so its two
  // implementations stand in the list instead: `UIInputSystem` and `SwipeInputSystem`.
  registry.Components<SceneIterator, SceneInitializer, PreparingWaterSlide, WaterSlideController, GameComplete,
                      FingerHelper, UIInputSystem, SwipeInputSystem, Character, SlidePath, ParentProcessing,
                      SortingOrderProcessing, ScaleProcessing, WaterSplashPathProcessing, CharacterFlipProcessing,
                      CharacterRotationProcessing, StateController, StateControllerInitializer, SpineState,
                      JumpToWaterState, NomboEmotions, Star, Collector, CollectorToScoreMediator, ScoreUI,
                      ObstacleInteraction, SwimRing, WaterGun, CameraOrthoScale, OrthoTarget, AnimatorOffset>();
}

}  // namespace Game::Scripts::Game::WaterSlide
