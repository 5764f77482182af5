/*
 * Forwards the platform's pause, focus and quit signals to events kept in a global, through an
 * agent made on first use.
 */
#include "framework/core/application_event_agent.h"

#include "engine/app.h"
#include "engine/storage/preferences.h"

namespace QEL {

using namespace engine;

namespace {

struct ApplicationEvents {
  SafeEvent<bool> pause;
  SafeEvent<bool> focus;
  SafeEvent<> quit;
};

// Without an agent nothing would feed the events, so asking for one ensures that it exists.
ApplicationEvents& EventsWithAgent() {
  ApplicationEventAgent::CheckAgent();
  return Global<ApplicationEvents>();
}

void Quit() {
  Global<ApplicationEvents>().quit.Invoke();
  // Saving comes last so that preferences written by quit receivers are included.
  Preferences::Save();
}

}  // namespace

SafeEvent<bool>& ApplicationEventAgent::OnPause() { return EventsWithAgent().pause; }
SafeEvent<bool>& ApplicationEventAgent::OnFocus() { return EventsWithAgent().focus; }
SafeEvent<>& ApplicationEventAgent::OnQuit() { return EventsWithAgent().quit; }

void ApplicationEventAgent::Awake() {
  AgentObject::Awake();
  // A latecomer must not subscribe, or each signal would be passed on twice.
  if (!IsPublished()) return;
  App::OnPause().Add({this, [](bool paused) { OnPause().Invoke(paused); }});
  App::OnFocus().Add({this, [](bool focus) { OnFocus().Invoke(focus); }});
  App::OnQuit().Add({this, &Quit});
}

}  // namespace QEL
