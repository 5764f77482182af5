/*
 * Keeps one pause state that both the game and the engine drive. `SetPause` and the application's
 * pause event end in `Apply`, which sets time scale and audio, starts the guard routine and then
 * raises the event. `heldByGame` marks a pause asked for by the game, during which the engine's
 * changes are ignored.
 */
#include "framework/core/pause_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/tween/tween.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"

namespace QEL {

using namespace engine;

namespace {

struct Pause {
  bool paused = false;
  bool heldByGame = false;
  SafeEvent<bool> event;
  RoutineHandle guard;
  Tweens pausedTweens;
};

/// A physics step in a pause means that somebody has raised the time scale.
Routine KeepTimeStill() {
  co_await FixedStep();
  while (PauseManager::IsPaused()) {
    Time::SetScale(0);
    co_await FixedStep();
  }
}

void Apply(bool paused) {
  Pause& pause = Global<Pause>();
  // A repeated request stops here, so the event is raised only for real changes.
  if (std::exchange(pause.paused, paused) == paused) return;
  Time::SetScale(paused ? 0 : 1);
  AudioListener::SetPaused(paused);
  // A guard from the last pause may still be waiting for its step; it then serves the new pause
  // too. The routine is not bound to the scene, so it outlasts a scene change.
  if (paused && !pause.guard.IsRunning()) pause.guard = CoroutineHandler::Start(KeepTimeStill());
  pause.event.Invoke(paused);
}

void OnApplicationPause(bool paused) {
  if (Global<Pause>().heldByGame || AdsInterop::IsFullscreenAdVisible()) return;
  Debug::Log(QELDebug::SceneLoader, "App pause changed to {} by the engine", paused);
  Apply(paused);
}

void PauseTweens(bool paused) {
  Tweens& tweens = Global<Pause>().pausedTweens;
  if (paused) {
    tweens = Tweens::All();
    tweens.Pause();
  } else {
    // Empties the field before playing, so the set is not held on to after the pause. Tweens
    // started during the pause are not in it.
    std::exchange(tweens, {}).Play();
  }
}

}  // namespace

void PauseManager::SetPause(bool pause) {
  // Set even if the engine has already paused: `Apply` then changes nothing, but the return from
  // the background no longer resumes the game.
  if (std::exchange(Global<Pause>().heldByGame, pause) != pause) {
    Debug::Log(QELDebug::SceneLoader, "App pause {}", pause ? "locked" : "unlocked");
  }
  Apply(pause);
}

void PauseManager::TogglePause() { SetPause(!IsPaused()); }
bool PauseManager::IsPaused() { return Global<Pause>().paused; }
SafeEvent<bool>& PauseManager::OnPause() { return Global<Pause>().event; }

void PauseManager::StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause().Add(&OnApplicationPause);
}

void TweenInit::InitDefault() {
  AwakeStatic::Done();
  PauseManager::OnPause().Add(&PauseTweens);
}

}  // namespace QEL
