/*
 * Puts translated words into the Text beside the component, when it is enabled and again whenever
 * a language or its texts are loaded. Refresh hands the words now shown to the subclass's
 * Translate and shows what comes back.
 */
#include "framework/localization/language_labels.h"

#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Localization {

using namespace engine;

void LanguageLabel::Refresh() {
  const Ref<Text> label = Get<Text>();
  label->SetText(Translate(label->GetText()));
}

void LanguageLabel::Validate() const {
  if (!Get<Text>()) throw std::runtime_error("it needs a Text on its object");
}

void LanguageLabel::OnEnable() {
  Refresh();
  LocalizationManager::OnLanguageLoaded().Add({this, &LanguageLabel::Refresh});
  LocalizationManager::OnTextLoaded().Add({this, &LanguageLabel::Refresh});
}

void LanguageLabel::OnDisable() {
  LocalizationManager::OnLanguageLoaded().Remove({this, &LanguageLabel::Refresh});
  LocalizationManager::OnTextLoaded().Remove({this, &LanguageLabel::Refresh});
}

void LanguageTextKey::Describe(Fields& fields) {
  fields.Required("text_key", _textKey);
  fields.Optional("defaultValue", _defaultValue);
}

std::string LanguageTextKey::Translate(const std::string& shown) {
  // Only the first call sees the words written in the scene; later ones are handed an earlier
  // translation, so the first must be kept as the default.
  if (_defaultValue.empty()) _defaultValue = shown;
  return LocalizationManager::GetString(_textKey, _defaultValue);
}

std::string LanguageText::Translate(const std::string& /*shown*/) {
  return LocalizationManager::GetString(EnumName(_alias));
}

}  // namespace QEL::Localization
