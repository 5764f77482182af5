/*
 * Adds a button that runs the unlock of each registered ProgressUnlock and then logs it.
 */
#include "framework/ui/unlock_progress.h"

#include "engine/app.h"
#include "engine/registry.h"
#include "framework/core/debug.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::QELSettings {

void AddUnlockProgressToHiddenMenu(engine::Ref<engine::Object> parent) {
  CanvasConstructor::AddButton(parent, "Unlock progress", [] {
    // The registry is read at the tap, so entries registered after the button was made count too.
    for (const ProgressUnlock& entry : engine::App::GetRegistry().All<ProgressUnlock>()) entry.unlock();
    Utility::QELDebugExtensions::Log(Utility::QELDebug::Game, "Progress unlocked");
  });
}

}  // namespace QEL::QELSettings
