#pragma once

#include "framework/localization/localization_storage.h"

namespace QEL::Localization {

/// The storage of the clips that come with the game.
class LocalizationResources final : public LocalizationStorage {
 public:
  static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
  static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Language requiredLang) override;
};

namespace InitLocalization {

/// A gated start-up hook: it installs a `LocalizationResources`, unless the sounds come in bundles.
void Init();

}  // namespace InitLocalization

}  // namespace QEL::Localization
