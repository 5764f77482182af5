#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/built_in_content.h"
#include "engine/render/pixels.h"
#include "playtest/commands.h"
#include "playtest/players/players.h"

// Every scene and every scripted player is taken up here without being named, so a new game needs no line of its own.

namespace {

using namespace engine;

playtest::Settings SettingsFor(std::string scene, uint64_t seed, Vec2 size = {1280, 720}) {
  return {.app = {.content = BuiltInContent(), .scene = std::move(scene), .size = size, .seed = seed}};
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const ContentFile& file : ContentFiles(BuiltInContent()).List("", ".scene.yaml")) {
    names.push_back(std::filesystem::path(file.name).filename());
  }
  return names;
}

std::vector<std::string> ScenesWithAPlayer() {
  std::vector<std::string> names = SceneNames();
  std::erase_if(names, [](const std::string& name) {
    return std::ranges::find(playtest::Players(), name, &playtest::Player::scene) == playtest::Players().end();
  });
  return names;
}

std::string OwnName(const testing::TestParamInfo<std::string>& info) { return info.param; }

TEST(WholeGame, AllContentIsSound) { EXPECT_TRUE(playtest::Check(SettingsFor("", 1))); }

TEST(WholeGame, ADayGoesFromTheMenuThroughAGameAndBackToTheMap) {
  EXPECT_TRUE(playtest::Play(SettingsFor("", 3), "day"));
}

TEST(WholeGame, OnAPhoneAGrownUpClosesTheFullScreenAds) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "phone-with-ads";
  std::filesystem::create_directories(folder / "ads" / "interstitial");
  Pixels::Filled(64, 32, Color::Hex(0x38bde6)).SavePng(folder / "ads" / "interstitial" / "picture.png");
  std::ifstream builtIn(BuiltInContent().front() / "resources" / "ProjectSettings.yaml");
  std::ofstream(folder / "ProjectSettings.yaml") << builtIn.rdbuf() << "\nlocal_ads_folder: " << folder / "ads" << "\n";

  playtest::Settings settings = SettingsFor("", 3);
  settings.app.platform = Platform::Android;
  settings.app.content.insert(settings.app.content.begin(), folder);
  EXPECT_TRUE(playtest::Play(settings, "day"));
}

class AChildPlays : public testing::TestWithParam<std::string> {};

// Seeds 1 to 5 run from a deft child to one who dawdles and often misses, and 6 to 10 round again; every one of them
// plays on a tablet, a laptop and a long phone, and every other one hears the game in Russian.
TEST_P(AChildPlays, AtAnyPaceOnAnyScreen) {
  const Vec2 shapes[] = {{1024, 768}, {1280, 720}, {1600, 720}};
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    for (Vec2 shape : shapes) {
      playtest::Settings settings = SettingsFor("", seed, shape);
      if (seed % 2 == 0) settings.app.language = "ru";
      SCOPED_TRACE(testing::Message() << "seed " << seed << " at " << shape.x << "x" << shape.y << " in "
                                      << (settings.app.language.empty() ? "English" : settings.app.language));
      EXPECT_TRUE(playtest::Play(settings, GetParam()));
    }
  }
}

class AMonkey : public testing::TestWithParam<std::string> {};

TEST_P(AMonkey, BreaksNothingInTenMinutes) { EXPECT_TRUE(playtest::Monkey(SettingsFor(GetParam(), 1), 600)); }

INSTANTIATE_TEST_SUITE_P(WholeGame, AChildPlays, testing::ValuesIn(ScenesWithAPlayer()), OwnName);
INSTANTIATE_TEST_SUITE_P(WholeGame, AMonkey, testing::ValuesIn(SceneNames()), OwnName);

}  // namespace
