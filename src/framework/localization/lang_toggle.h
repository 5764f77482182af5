#pragma once

#include "engine/engine.h"
#include "framework/core/language.h"

namespace QEL::Localization {

/// Switches to its language when the `Toggle` on its object is turned on. For one that the game lacks, it hides.
class LangToggle final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("lang", _lang); }

  Language Lang() const { return _lang; }
  /// For before it wakes.
  void SetLang(Language lang) { _lang = lang; }

 private:
  void Validate() const override;
  void Awake() override;
  void OnValueChanged(bool on) const;

  Language _lang = Language::None;
};

}  // namespace QEL::Localization
