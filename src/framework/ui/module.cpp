/*
 * Tells the registry of this module's component types and adds two entries to the hidden menu.
 * Derived panels such as SettingsPanel are listed beside their base, with an entry of their own;
 * ButtonClickHandler and ToggleButton are absent, being abstract.
 */
#include "framework/ui/module.h"

#include "engine/registry.h"
#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/ui/alignment.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/debug_toggle.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/ordered_scene_object.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/pointer_click.h"
#include "framework/ui/quality_settings_menu.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/safe_area_container.h"
#include "framework/ui/service_message.h"
#include "framework/ui/smart_aspect_ratio.h"
#include "framework/ui/unlock_progress.h"
#include "framework/ui/warning_panel.h"

namespace QEL {

using namespace Utility;

void RegisterUi(engine::Registry& registry) {
  registry.Components<DialoguePanel, OrderedSceneObject, PausePanel, QualitySettingsMenu, QuitMenu, ServiceMessage,
                      SettingsPanel, WarningPanel>();
  registry.Components<CanvasBlocker, CanvasConstructor::ChangeToggle, PauseButton, PauseToggleButton,
                      PointerClickHandler>();
  registry.Components<Alignment, EndlessRotation, SafeAreaAlignment, SafeAreaContainer, SmartAspectRatio>();
  // The entry holds a pointer to the function, and a name that is a separate string: renaming the
  // function leaves the name as it was.
  registry.Add(HiddenMenuExtension{.priority = 100,
                                   .method = &QELDebugExtensions::AddDebugToggleToHiddenMenu,
                                   .name = "QEL.Utility.QELDebugExtensions.AddDebugToggleToHiddenMenu"});
  // With no priority given, this entry takes the default one of HiddenMenuExtension.
  registry.Add(HiddenMenuExtension{.method = &QELSettings::AddUnlockProgressToHiddenMenu,
                                   .name = "QEL.QELSettings.AddUnlockProgressToHiddenMenu"});
}

}  // namespace QEL
