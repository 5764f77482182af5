#include "game/flow/module.h"

#include "engine/app.h"
#include "engine/registry.h"
#include "framework/ui/unlock_progress.h"
#include "game/flow/data_script.h"
#include "game/flow/dress_up/dress_up_manager.h"
#include "game/flow/kiosk/module.h"
#include "game/flow/map/module.h"
#include "game/flow/menu/main_menu_controller.h"
#include "game/flow/menu/play_button.h"
#include "game/flow/rateme/rate_me_offer.h"
#include "game/flow/splash/splash_scene.h"
#include "game/flow/story/hide_settings_holder.h"
#include "game/flow/story/move_map_script.h"
#include "game/flow/story/movie_controller.h"

namespace Game {

using namespace engine;

namespace {

/// A run that skips the main menu still needs the store that the menu would have made.
void MakeStoreForChosenScene() {
  if (!App::Options().scene.empty()) DataScript::Ensure();
}

}  // namespace

void RegisterFlow(Registry& registry) {
  registry.Components<DataScript>();
  registry.Components<MainMenuController, ButtonPlay, PlayButton, PlayScript>();
  Map::Register(registry);
  registry.Components<StartVideo::MovieController, StartVideo::MoveMapScript, StartVideo::HideSettingsHolder>();
  StartVideo::RegisterKiosk(registry);
  registry.Components<DressUpManager, DressUpCharacter, Clothing>();
  registry.Components<Scripts::SplashScene>();
  registry.Components<RateMeStar, RateMePanel>();
  registry.Add(QEL::SceneManagement::InitializeSceneOffer::Of<RateMeOffer>());
  registry.OnStartUp(StartUp::AfterFirstScene, &MakeStoreForChosenScene);
  // The chest's clothes are the park's one locked progress: tickets never run out.
  registry.Add(QEL::QELSettings::ProgressUnlock{[] { DataScript::Ensure()->UnlockAllItems(); }});
}

}  // namespace Game
