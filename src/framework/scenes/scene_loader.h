#pragma once

#include <optional>

#include "engine/services/ad_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"

/// How the game changes scenes: `SceneLoaderBase` in terms of the catalogue. A negative duration means the settings'.
namespace QEL::SceneLoader {

using Transition = engine::Ref<SceneManagement::TransitionHandler>;

/// Fades to the scene. While another transition runs, the request is dropped and that one is answered.
Transition SwitchToScene(Scenes targetScene, float fadeDuration = -1);
Transition SwitchToScene(Scenes targetScene, SceneManagement::TransitionMethod method, float fadeDuration = -1);

/// Fades to black and back in the same scene, and calls back while it is dark. With `showAds` it asks for an
/// interstitial in between.
Transition SimulateTransition(engine::Action onScreenObscured, bool showAds, float overrideDuration = -1);

/// The active scene; `None` when it is not in the catalogue.
Scenes GetCurrentScene();
/// Raised with the previous and the new active scene.
engine::Event<Scenes, Scenes>& OnSceneLoaded();

/// Places the banner, and shows or hides it if told to, until the next transition.
void OverrideBannerSettings(std::optional<bool> visible, engine::AdPosition position);

}  // namespace QEL::SceneLoader
