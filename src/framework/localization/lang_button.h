#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/language.h"

namespace QEL::Localization {

/// Shows the present language's icon on its `Image`, and its name in a caption. Icons are named after their languages.
class LangButton final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows that language's icon and caption.
  void SetSprite(Language language);
  /// The icon; for a language that has none, an error and none.
  engine::Asset<engine::Picture> GetLangSprite(Language language) const;
  static std::string GetLangText(Language language);
  engine::Ref<engine::Image> GetButtonImage() const { return Get<engine::Image>(); }
  /// Finds out which icon belongs to which language.
  void ParseIcons();
  /// Replaces all that is in the container with a toggle for each icon.
  void SpawnToggles();

 private:
  void Validate() const override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SpawnToggle(Language language);

  std::vector<engine::Asset<engine::Picture>> _langArray;
  /// It is switched off when there is only one language.
  engine::Ref<engine::Object> _parentSettings;
  engine::Ref<engine::Object> _togglesParent;
  engine::Asset<engine::Template> _toggleTemplate;
  engine::Ref<engine::Text> _languageText;
  /// Indices into `_langArray`.
  std::map<Language, size_t> _langIcons;
};

}  // namespace QEL::Localization
