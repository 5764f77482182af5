/*
 * Shows the state of the Game channel alone, but a change forces all channels; building the toggle
 * forces nothing, since its callback skips the first state.
 */
#include "framework/ui/debug_toggle.h"

#include "framework/core/debug.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::Utility::QELDebugExtensions {

void AddDebugToggleToHiddenMenu(engine::Ref<engine::Object> parent) {
  CanvasConstructor::AddToggle(parent, "Debug QEL", IsEnabled(QELDebug::Game),
                               [](CanvasConstructor::ChangeToggle&, bool on) { ForceAllChannels(on); });
}

}  // namespace QEL::Utility::QELDebugExtensions
