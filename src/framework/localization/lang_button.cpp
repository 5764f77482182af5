/*
 * Keeps an icon and a caption in step with the game's language, and can fill a container with one
 * toggle for each language that has an icon. ParseIcons maps languages to positions in the icon
 * array by the icons' names; GetLangSprite and SpawnToggles both rest on that map, which Awake
 * builds before OnEnable first shows the language.
 */
#include "framework/localization/lang_button.h"

#include "engine/ui/toggle.h"
#include "framework/core/collections.h"
#include "framework/core/debug.h"
#include "framework/localization/lang_toggle.h"
#include "framework/localization/service_texts.h"

namespace QEL::Localization {

using namespace engine;

void LangButton::Describe(Fields& fields) {
  fields.Required("lang_array", _langArray);
  fields.Optional("parentSettings", _parentSettings);
  fields.Optional("toggles_parrent", _togglesParent);
  fields.Optional("toggle_template", _toggleTemplate);
  fields.Optional("language_text", _languageText);
  fields.Action("SpawnToggles", this, &LangButton::SpawnToggles);
}

void LangButton::SetSprite(Language language) {
  // A language without an icon leaves the former picture in place, while the caption still
  // changes.
  if (const Asset<Picture> icon = GetLangSprite(language)) GetButtonImage()->SetPicture(icon);
  if (_languageText) _languageText->SetText(GetLangText(language));
}

Asset<Picture> LangButton::GetLangSprite(Language language) const {
  if (const auto icon = _langIcons.find(language); icon != _langIcons.end()) return _langArray[icon->second];
  Debug::Error(QELDebug::Localization, "Language icon not found for name: {}", EnumName(language));
  return nullptr;
}

std::string LangButton::GetLangText(Language language) { return ServiceTexts::LanguageCaption(language); }

void LangButton::ParseIcons() {
  _langIcons.clear();
  for (size_t i = 0; i < _langArray.size(); ++i) {
    // Empty slots are passed over but still count as positions, so the stored indices fit the
    // array. When two icons bear the same language's name, the later one wins.
    if (!_langArray[i]) continue;
    const std::string_view name = _langArray[i]->ShortName();
    if (const Language language = Utils::ToEnum(name, Language::None); language != Language::None) {
      _langIcons[language] = i;
    } else {
      Debug::Error(QELDebug::Localization, "Icon Key should be language name, but is: {}", name);
    }
  }
}

void LangButton::SpawnToggles() {
  if (!_togglesParent || !_toggleTemplate) return;
  // Awake normally fills the map; this covers a call that comes before it.
  if (_langIcons.empty()) ParseIcons();
  for (const Ref<Object>& child : _togglesParent->Children()) {
    child->SetActive(false);
    Destroy(child);
  }
  // The map of icons is ordered by language, so it is turned round to spawn the toggles in the
  // order of the icon array.
  std::map<size_t, Language> inOrder;
  for (const auto& [language, index] : _langIcons) inOrder[index] = language;
  for (const auto& [index, language] : inOrder) SpawnToggle(language);
}

void LangButton::SpawnToggle(Language language) {
  // The copy starts inactive because LangToggle reads its language when it wakes; it is switched
  // on only after language, picture and group are set.
  const Ref<Object> copy = Instantiate(_toggleTemplate, {.parent = _togglesParent, .active = false});
  copy->SetName(EnumName(language));
  copy->SetLocalScale(1);
  if (const Ref<Toggle> toggle = copy->Get<Toggle>()) {
    if (const Ref<Image> image = toggle->TargetGraphic().As<Image>()) image->SetPicture(GetLangSprite(language));
    if (const Ref<LangToggle> choice = copy->Get<LangToggle>()) choice->SetLang(language);
    if (const Ref<ToggleGroup> group = _togglesParent->Get<ToggleGroup>()) toggle->SetGroup(group);
  }
  copy->SetActive(true);
}

void LangButton::Validate() const {
  if (!GetButtonImage()) throw std::runtime_error("it needs an Image on its object");
}

void LangButton::Awake() {
  // An empty list of languages hides the settings as well.
  if (_parentSettings && Languages::AvailableLanguages().size() <= 1) _parentSettings->SetActive(false);
  ParseIcons();
}

void LangButton::OnEnable() {
  // Shows the present language before listening, which catches up with changes made while this was
  // disabled.
  SetSprite(Languages::GetLanguage());
  Languages::OnLangChange().Add({this, &LangButton::SetSprite});
}

void LangButton::OnDisable() { Languages::OnLangChange().Remove({this, &LangButton::SetSprite}); }

}  // namespace QEL::Localization
