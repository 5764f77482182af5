#pragma once

#include "engine/core/owner.h"
#include "framework/core/language.h"
#include "framework/core/safe_event.h"
#include "framework/localization/sound_table.h"

namespace QEL::Localization {

/// Holds the voice clips of the present language and the clips that all languages share. Subclasses fetch them.
class LocalizationStorage : public engine::Owner {
 public:
  /// Raised each time a storage makes a language ready.
  static SafeEvent<Language>& OnLanguageLoaded();

  /// Chooses the right language and loads it.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language requiredLang) = 0;
  /// The ready language; until there is one, the detected one.
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return _loadedLang != Language::None; }

  /// Looks among the clips of the ready language.
  virtual bool TryGetSoundLang(std::string_view name, engine::Asset<engine::SoundClip>& clip);
  /// Looks among the shared clips. While there are none at all, it answers true and no clip.
  virtual bool TryGetSoundNonLang(std::string_view name, engine::Asset<engine::SoundClip>& clip);
  /// Adds a clip to those of the ready language, or to the shared ones.
  void AddSound(const engine::Asset<engine::SoundClip>& clip, bool multilanguage);

 protected:
  /// Asks for the language's texts, with `save` stores it as the player's choice, and announces it.
  void SetReadyLanguage(Language lang, bool save);

  SoundTable _languageSounds;
  SoundTable _nonlanguageSounds;
  Language _loadedLang = Language::None;
};

}  // namespace QEL::Localization
