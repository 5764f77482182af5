/*
 * Follows the chosen language from its detection on the device to the sounds, texts and labels
 * that depend on it. Most tests write settings or sound files, start the app with Boot, and then
 * switch languages through Languages while checking what the other parts answer. The choice is
 * stored between starts, so the order of the Boot calls within a test matters. Errors are expected
 * results here and are taken from the log with TookError.
 */
#include "engine/render/text_layout.h"
#include "framework/localization/lang_button.h"
#include "framework/localization/language_audio.h"
#include "framework/localization/localized_test.h"
#include "framework/localization/service_texts.h"

namespace QEL {
namespace {

using namespace engine;
using enum Language;
using Audio::LanguageAudio::GetSoundByName;
using LanguagesTest = test::LocalizedTest;

TEST_F(LanguagesTest, DetectsTheNearestLanguageThatTheGameHas) {
  // Ukrainian falls to Russian and Catalan to Spanish where the game has them. Japanese has no
  // near match and gets the first language listed, and an empty list gives English. Hindi is
  // recognised on Android but not on the desktop, where its name is a bare number.
  const struct {
    std::string available, device;
    Platform platform;
    Language chosen;
    std::string reported;
  } cases[] = {
      {"English, Russian", "uk", Platform::Desktop, Russian, "Ukrainian"},
      {"German, French", "ja", Platform::Desktop, German, "Japanese"},
      {"", "ru", Platform::Desktop, English, "Russian"},
      {"English, Spanish", "ca", Platform::Desktop, Spanish, "Spanish"},
      {"English, Hindi", "hi", Platform::Desktop, English, "42"},
      {"English, Hindi", "hi", Platform::Android, Hindi, "Hindi"},
  };
  for (const auto& each : cases) {
    WriteContent("ProjectSettings.yaml", "available_languages: [" + each.available + "]");
    deviceLanguage = each.device;
    platform = each.platform;
    Restart();
    EXPECT_EQ(Languages::DetectLanguage(), each.chosen) << each.device;
    EXPECT_EQ(Languages::GetLanguageName(), each.reported);
  }
}

TEST_F(LanguagesTest, KeepsTheFirstLanguageAndEachLaterChoice) {
  deviceLanguage = "ru";
  Boot();
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
  deviceLanguage = "en";
  Boot();
  // The first start stored Russian, so the device's new language no longer matters.
  EXPECT_EQ(Languages::GetLanguage(), Russian);

  std::vector<Language> heard;
  Languages::OnLangChange().Add({kForever, [&](Language lang) { heard.push_back(lang); }});
  // Choosing the language already in use is not announced. The next one after Russian is English,
  // and the refused French never reaches the listener.
  Languages::SetLanguage(Russian);
  Languages::SetLanguage(Languages::GetNextLanguage());
  Languages::SetLanguage(French);
  EXPECT_TRUE(TookError("not available for project French"));
  EXPECT_THAT(heard, testing::ElementsAre(English, English));
  deviceLanguage = "ru";
  Boot();
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(LanguagesTest, RefusesPolitelyBeforeStartUp) {
  // No Boot has run yet, so each call has to log an error and return something harmless: no sound,
  // or the fallback text "Go".
  Languages::SetLanguage(Russian);
  EXPECT_TRUE(TookError("set the language [Russian] early"));
  EXPECT_FALSE(GetSoundByName("n-1"));
  EXPECT_TRUE(TookError("AudioClip [n-1] early"));
  EXPECT_EQ(LocalizationManager::GetString("play_btn", "Go"), "Go");
  EXPECT_TRUE(TookError("string [play_btn] early"));
}

TEST_F(LanguagesTest, FindsSoundsByLanguageAndOpensOnlyThoseAskedFor) {
  const std::string sound = ReadWholeFile(Content().List("Sounds", SoundClip::kSuffix).at(0).path);
  WriteContent("Sounds/MultiLanguage/English/Hello.opus", sound);
  WriteContent("Sounds/MultiLanguage/English/broken.opus", "no sound");
  WriteContent("Sounds/NonLanguage/Plop.opus", sound);
  // Names are compared without regard to case, so this file clashes with Plop. The clash is logged
  // and the first one stays.
  WriteContent("Sounds/NonLanguage/plop.opus", sound);
  Boot();
  EXPECT_TRUE(TookError("Can't add sound [plop]"));
  // The damaged file has been listed but not opened; its error comes only with the first request
  // for it.
  EXPECT_FALSE(TookError("broken"));
  EXPECT_EQ(GetSoundByName("hELLO")->Name(), "Hello");
  EXPECT_FALSE(GetSoundByName("broken"));
  EXPECT_TRUE(TookError("broken"));

  Languages::SetLanguage(Russian);
  EXPECT_EQ(GetSoundByName("plop")->Name(), "Plop");
  // Hello lies in the English folder and is gone after the switch, while sounds under NonLanguage
  // stay available.
  EXPECT_FALSE(GetSoundByName("Hello"));
  EXPECT_TRUE(TookError("Sound [Hello] not found!"));
}

TEST_F(LanguagesTest, NoWordsLackAGlyphOrATranslation) {
  for (const Language language : EnumValues<Language>()) {
    const std::string words = ServiceTexts::LanguageCaption(language) + ServiceTexts::PleaseWait(language);
    EXPECT_EQ(TextLayout::MissingGlyphs(words), U"") << words;
  }
  Boot();
  std::map<Language, std::set<std::string>> keys;
  for (const Language language : Languages::AvailableLanguages()) {
    Languages::SetLanguage(language);
    // Stops here if the table did not change, as the loop would otherwise check the previous
    // language's texts under the wrong name.
    ASSERT_EQ(LocalizationManager::LoadedTextLang(), language);
    for (const auto& [key, text] : LocalizationManager::TextTable()->data) {
      keys[language].insert(key);
      EXPECT_EQ(TextLayout::MissingGlyphs(text), U"") << text;
    }
    // This relies on English being first among the available languages. If it came later,
    // keys[English] would still be an empty set at this point.
    EXPECT_EQ(keys[language], keys[English]);
  }
}

TEST_F(LanguagesTest, ThePickerSwitchesEveryLabelByTouch) {
  Boot();
  OpenScene(R"(
- Canvas:
  children:
    - use: ui/language-picker
    - {name: Play, Text: {}, QEL.Localization.LanguageText: play_btn}
    - {name: Unknown, Text: As written, QEL.Localization.LanguageTextKey: no_such_key}
)");
  Step();
  EXPECT_EQ(TextOf("Play"), "Play");
  TapOn("Russian");
  EXPECT_EQ(Languages::GetLanguage(), English) << "the list is still hidden";

  TapOn("Present");
  // The list needs a moment to open before its entries can be touched.
  Play(0.5f);
  TapOn("Russian");
  EXPECT_EQ(TextOf("Play"), "Играть");
  EXPECT_EQ(TextOf("Unknown"), "As written");
  EXPECT_EQ(TextOf("Caption"), "Язык: Русский");

  // Builds the entries again while Russian is in use, so the new ones must mark the current
  // language by themselves.
  Named("Present")->Get<Localization::LangButton>()->SpawnToggles();
  Step();
  EXPECT_TRUE(IsSeen("Russian/Chosen"));
  TapOn("English");
  EXPECT_EQ(TextOf("Play"), "Play");
  EXPECT_FALSE(IsSeen("Russian/Chosen"));
}

}  // namespace
}  // namespace QEL
