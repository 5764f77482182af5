#pragma once

#include "framework/bundles/bundle_components.h"
#include "framework/bundles/localization_bundles.h"
#include "framework/localization/lang_button.h"

namespace QEL::AssetBundles {

/// Greys the language button on its object while a language downloads, and fills it with that language's flag.
class LanguageBundleProgress final : public BundleLoadingProgress {
 private:
  void Validate() const override;
  void Init() override;
  void Start() override;
  void OnTargetChanged(Language target);
  void OnDone() override;

  engine::Ref<Localization::LangButton> _langButton;
  engine::Ref<LocalizationBundles> _storage;
};

}  // namespace QEL::AssetBundles
