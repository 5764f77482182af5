/*
 * Makes the localization components known to the engine and hooks the installation of the sound
 * storage into start-up.
 */
#include "framework/localization/module.h"

#include "engine/registry.h"
#include "framework/localization/lang_button.h"
#include "framework/localization/lang_toggle.h"
#include "framework/localization/language_labels.h"
#include "framework/localization/localization_resources.h"
#include "framework/localization/sliding_panel.h"

namespace QEL {

using namespace engine;
using namespace Localization;

void RegisterLocalization(Registry& registry) {
  registry.Components<LangButton, LangToggle, LanguageText, LanguageTextKey, LocalizationShop, SlidingPanel>();
  // Until a storage is installed, GetLanguage answers with the detected language and SetLanguage
  // only logs an error.
  registry.OnStartUp(StartUp::AfterFirstScene, &InitLocalization::Init);
}

}  // namespace QEL
