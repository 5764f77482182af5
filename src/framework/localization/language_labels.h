#pragma once

#include "engine/engine.h"

namespace QEL::Localization {

/// The base of components that keep the `Text` on their object in the present language.
class LanguageLabel : public engine::Component {
 public:
  /// Reads its words again.
  void Refresh();

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  /// The words to show in place of `shown`.
  virtual std::string Translate(const std::string& shown) = 0;
};

/// Shows the text with a key; where the table has none, its default or else the words written in the scene.
class LanguageTextKey : public LanguageLabel {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  std::string Translate(const std::string& shown) override;

  std::string _textKey;
  std::string _defaultValue;
};

/// The same for rich text, which any label can show.
class LocalizationShop final : public LanguageTextKey {};

/// Shows one of the well-known texts.
class LanguageText final : public LanguageLabel {
 public:
  /// A member's name is its key.
  enum class AliasNames { play_btn };

  void Describe(engine::Fields& fields) override { fields.Optional("alias", _alias); }

 private:
  std::string Translate(const std::string& shown) override;

  AliasNames _alias = AliasNames::play_btn;
};

}  // namespace QEL::Localization
