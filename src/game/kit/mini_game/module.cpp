/*
 * Names the component types of the mini-game shell, its characters and its configuration to the
 * engine's registry.
 */
#include "game/kit/mini_game/module.h"

#include "engine/registry.h"
#include "game/kit/characters/character_appearence_loader.h"
#include "game/kit/characters/skeleton_animation_initializer.h"
#include "game/kit/mini_game/coin_visualizer.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/mini_game_shell.h"
#include "game/kit/mini_game/star_controller.h"
#include "game/kit/mini_game/timer_label.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "game/kit/settings/configuration.h"

namespace Game {

// The types are template arguments, so a component is added by including its header and naming it
// in one of the lists. The using directive brings in the characters' names for this function only.
void RegisterMiniGame(engine::Registry& registry) {
  using namespace ZoverOzura2::Scripts::CharactersModule;

  registry.Components<CoinVisualizer, FinishController, MiniGameShell, StarController, TimerLabel, TutorialScript>();
  registry
      .Components<CharacterAppearenceLoader, SkeletonAnimationInitializer, SpineAnimationSelector, SpineSkinSelector>();
  registry.Components<Configuration::ConfigureObject, ConfigureObjects>();
}

}  // namespace Game
