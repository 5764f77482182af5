/*
 * Fills the sound tables from the game's folders: the shared clips once, on construction, and one
 * language's clips at each change. An accepted language ends in SetReadyLanguage, which asks for
 * the texts and tells listeners.
 */
#include "framework/localization/localization_resources.h"

#include "engine/engine.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Localization {

using namespace engine;

LocalizationResources::LocalizationResources() { _nonlanguageSounds.AddFolder(nonlanguage_path); }

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage()); }

void LocalizationResources::InitLanguage(Language requiredLang) {
  // Asking for the language already loaded does nothing, so no event is raised.
  if (requiredLang == _loadedLang) return;
  const std::string name = EnumName(requiredLang);
  if (!Languages::IsAvailable(requiredLang)) {
    Debug::Error(QELDebug::Localization, "Language are not available for project {}", name);
    // Announces the present language again without storing it. If none is loaded yet, nothing is
    // announced.
    return SetReadyLanguage(_loadedLang, false);
  }

  Debug::Log(QELDebug::Localization, "Initialization resources for {}", name);
  // Clips of the previous language, including those added by AddSound, must not answer for the new
  // one.
  _languageSounds.Clear();
  _languageSounds.AddFolder(fmt::format("{}{}/", multilanguage_path, name));
  SetReadyLanguage(requiredLang, true);
}

void InitLocalization::Init() {
  AwakeStatic::Done();
  if (QELSettings::Settings().asset_bundle_storage_enabled) return;
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
}

}  // namespace QEL::Localization
