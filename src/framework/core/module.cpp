#include "framework/core/module.h"

#include "engine/registry.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/engine_analytics_sink.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/core/small_components.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/scenes/sleepless_scene_offer.h"

namespace QEL {

using namespace engine;
using namespace SceneManagement;
using namespace Utility;

namespace {

/// Only the main thread may make a `Global`, so those that other threads reach are made before there are any.
void PrepareForThreads() {
  QELSettings::Settings();
  Debug::IsEnabled(QELDebug::Game);
  AnalyticsManager::OnLogEvent();
}

}  // namespace

void RegisterCore(Registry& registry) {
  registry.Components<CoroutineHandler, CoroutineHandler::ForThisScene, DestroyWithDelay, ObsoletedPrefabComponent,
                      ServiceFade>();
  registry.Add(InitializeSceneOffer::Of<SleeplessSceneOffer>());

  registry.OnStartUp(StartUp::BeforeFirstScene, &EngineAnalyticsSink::Subscribe);
  registry.OnStartUp(StartUp::BeforeFirstScene, &PrepareForThreads);
  registry.OnStartUp(StartUp::AfterFirstScene, &SceneLoaderBase::StaticAwake);
}

}  // namespace QEL
