/*
 * Registers the core components with the engine and ties the framework's start-up work to two
 * moments. Before the first scene come the analytics subscription, the globals that threads need
 * and the splash movie; after it come the scene loader, the pause and the tweens.
 */
#include "framework/core/module.h"

#include "engine/registry.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/engine_analytics_sink.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"
#include "framework/core/key_listener.h"
#include "framework/core/orientation_monitor.h"
#include "framework/core/pause_manager.h"
#include "framework/core/settings.h"
#include "framework/core/small_components.h"
#include "framework/scenes/go_to_scene_button.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/scenes/no_internet_plug.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/scenes/sleepless_scene_offer.h"
#include "framework/scenes/splash_movie.h"
#include "framework/scenes/switch_back_to_scene.h"

namespace QEL {

using namespace engine;
using namespace SceneManagement;
using namespace Utility;

namespace {

/// Only the main thread may make a `Global`, so those that other threads reach are made before there are any.
void PrepareForThreads() {
  // These calls are made for their side effect, and their results are dropped. Each one reaches
  // for a `Global`, which has to exist before another thread asks for it.
  QELSettings::Settings();
  // One channel is enough, because the switches of all channels share one `Global`.
  Debug::IsEnabled(QELDebug::Game);
  AnalyticsManager::OnLogEvent();
}

}  // namespace

void RegisterCore(Registry& registry) {
  // `ForThisScene` is registered beside its handler because it is the component that carries the
  // scene-bound routines.
  registry.Components<ApplicationEventAgent, CoroutineHandler, CoroutineHandler::ForThisScene, KeyListener,
                      OrientationMonitor>();
  registry.Components<DestroyWithDelay, ObsoletedPrefabComponent>();
  registry.Components<GoToSceneButton, LoadingIndicator, LoadingPercent, LoadingProgressRect, NoInternetPlug,
                      ServiceFade, SwitchBackToScene>();
  registry.Add(InitializeSceneOffer::Of<SleeplessSceneOffer>());

  registry.OnStartUp(StartUp::BeforeFirstScene, &EngineAnalyticsSink::Subscribe);
  registry.OnStartUp(StartUp::BeforeFirstScene, &PrepareForThreads);
  registry.OnStartUp(StartUp::BeforeFirstScene, &SplashMovie::Play);
  registry.OnStartUp(StartUp::AfterFirstScene, &SceneLoaderBase::StaticAwake);
  registry.OnStartUp(StartUp::AfterFirstScene, &PauseManager::StaticAwake);
  // Subscribes to the pause event, whereas the pause manager's hook subscribes to the
  // application's, so neither subscription relies on the other being there first.
  registry.OnStartUp(StartUp::AfterFirstScene, &TweenInit::InitDefault);
}

}  // namespace QEL
