/*
 * Checks how project settings turn into version numbers, storage paths and debug output. The tests
 * that need settings write ProjectSettings.yaml into the test content, and the path test then
 * restarts the app so that its platform and files take effect. Paths are asked of a PathInfo per
 * language, and debug lines are gathered by a listener that records what passes each channel's
 * switch.
 */
#include "framework/core/settings.h"

#include "framework/core/core_test.h"
#include "framework/core/debug.h"
#include "framework/store/const_settings.h"

namespace QEL {
namespace {

using namespace engine;
using SettingsTest = test::CoreTest;

TEST_F(SettingsTest, VersionsAreTheirDigits) {
  // Digits are joined and other characters skipped, so "v0.7" gives 07, that is 7. Text without
  // digits gives 1, and so does 4294967296, one more than a 32-bit unsigned can hold.
  const std::pair<const char*, unsigned> cases[] = {
      {"1.2.3", 123}, {"v0.7", 7}, {"", 1}, {"beta", 1}, {"42949672.96", 1}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
  EXPECT_EQ(QELSettingsData().GlobalAssetsVersionFolder(), "");
  EXPECT_EQ(QELSettingsData{.custom_global_assets_version = 0}.GlobalAssetsVersion(),
            ConstSettings::GetVersionNumber());
}

TEST_F(SettingsTest, PathsFollowTheServerTheVersionAndTheLocalLanguages) {
  WriteContent("ProjectSettings.yaml", R"(
global_bundle_storage_path: https://example.org/texts/
custom_global_assets_version: 7
localized_local_storage: [Russian]
)");
  WriteContent("streaming/readme", "");
  platform = Platform::Ios;
  Restart();
  // Only Russian is listed as stored locally, so its path leads into the streaming folder and has
  // no version, while English gets the server address with the 7.
  const PathInfo path = PathInfo::Of("_sounds", false);
  EXPECT_EQ(path.Path(Language::English), "https://example.org/texts/iOSBundles/7/english_sounds");
  EXPECT_EQ(path.Path(Language::Russian), Folder() / "content/streaming/iOSBundles/russian_sounds");
  EXPECT_TRUE(path.IsLocal(Language::Russian, true));
  EXPECT_TRUE(path.IsHttps(Language::Russian, false));
  EXPECT_EQ(path.PathResource(Language::Russian, true, false), "texts/russian_sounds");
  EXPECT_EQ(path.ToString(), "https://example.org/texts/_sounds");
  EXPECT_EQ(QELSettings::Settings().localized_text_path.PathResource(Language::Russian, true, false),
            "LanguageText/Textrussian");
}

TEST_F(SettingsTest, ADebugChannelFollowsItsSwitchAndElseTheSettings) {
  WriteContent("ProjectSettings.yaml", "audio_controller_debug: true");
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Debug::Log(QELDebug::Audio, "by the settings");
  Debug::Log(QELDebug::SceneLoader, "unheard");
  Debug::SetEnabled(QELDebug::Audio, false);
  Debug::SetEnabled(QELDebug::Localization, true);
  Debug::Log(QELDebug::Audio, "unheard");
  Debug::Warning(QELDebug::Audio, "always");
  Debug::Log(QELDebug::Localization, "the last channel");
  EXPECT_THAT(lines, testing::ElementsAre("QEL Audio ► by the settings", "QEL Audio ► always",
                                          "QEL Localization ► the last channel"));
  // Audio was switched off above, yet it is enabled after this call: passing false does not
  // silence the channels, and the setting in the file counts again.
  Debug::ForceAllChannels(false);
  EXPECT_TRUE(Debug::IsEnabled(QELDebug::Audio));
}

}  // namespace
}  // namespace QEL
