#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/built_in_content.h"
#include "engine/render/pixels.h"
#include "playtest/autopilot.h"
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

bool Says(std::string_view line, std::string_view words) { return line.find(words) != std::string_view::npos; }

// The story opened by name tells the way home; the bench also measures it as a child meets it, from the menu's button,
// where it tells the morning.
TEST(WholeGame, TheBenchMeasuresTheStoryAlsoAsItIsMetFromTheMenu) {
  playtest::Settings settings = SettingsFor("StartVideo", 1);
  settings.trace = std::filesystem::path(testing::TempDir()) / "story-bench.trace";
  std::filesystem::remove(settings.trace);
  testing::internal::CaptureStdout();
  const bool passed = playtest::Bench(settings, 1);
  const std::string table = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(passed);
  EXPECT_NE(table.find("\nStartVideo  "), std::string::npos) << table;
  EXPECT_NE(table.find("\nStartVideo from the menu  "), std::string::npos) << table;

  // Each run boots anew; the morning's narration is heard in those, and only those, that pass the menu.
  struct Run {
    bool menu = false, morning = false;
  };
  std::vector<Run> runs;
  std::ifstream trace(settings.trace);
  for (std::string line; std::getline(trace, line);) {
    if (Says(line, R"("name": "InitScene")")) runs.emplace_back();
    if (runs.empty()) continue;
    runs.back().menu |= Says(line, R"("name": "MainMenu")");
    runs.back().morning |= Says(line, R"("name": "n-47")");
  }
  EXPECT_TRUE(std::ranges::any_of(runs, &Run::menu));
  EXPECT_FALSE(std::ranges::all_of(runs, &Run::menu));
  for (const Run& run : runs) EXPECT_EQ(run.menu, run.morning);
}

class AChildPlays : public testing::TestWithParam<std::string> {};

// The sanitizers make a play some ten times slower. There each seed plays on one shape in turn, which still meets every
// shape in both languages; the plain build plays every seed on every shape.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool kEverySeedOnEveryShape = false;
#else
constexpr bool kEverySeedOnEveryShape = true;
#endif

// Seeds 1 to 5 run from a deft child to one who dawdles and often misses, and 6 to 10 round again; every one of them
// plays on a tablet, a laptop and a long phone, and every other one hears the game in Russian.
TEST_P(AChildPlays, AtAnyPaceOnAnyScreen) {
  const Vec2 shapes[] = {{1024, 768}, {1280, 720}, {1600, 720}};
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    for (size_t shapeIndex = 0; shapeIndex < std::size(shapes); ++shapeIndex) {
      if (!kEverySeedOnEveryShape && shapeIndex != seed % std::size(shapes)) continue;
      const Vec2 shape = shapes[shapeIndex];
      playtest::Settings settings = SettingsFor("", seed, shape);
      if (seed % 2 == 0) settings.app.language = "ru";
      SCOPED_TRACE(testing::Message() << "seed " << seed << " at " << shape.x << "x" << shape.y << " in "
                                      << (settings.app.language.empty() ? "English" : settings.app.language));
      EXPECT_TRUE(playtest::Play(settings, GetParam()));
    }
  }
}

// Where a game's rules start a voice at once over another, these lines may still be heard together in that scene; a
// name that ends in * stands for all that begin so. Any other two voices at once are a fault of the scene's timing.
const std::map<std::string, std::vector<std::string>, std::less<>> kRulesTalkOver = {
    {"BlowScaper", {"cub-blow-ring-*", "giant-blow-ring-*", "ep-ow-*", "ep-vk-*", "n-blow-ring-press"}},
    {"FishingScene", {"fish-yes-*", "n-31", "n-63"}},
    {"JumpingFromSpringboardGame", {"uv-vk-*", "m-7", "mk-1", "vk-71", "vk-114"}},
    {"ResqueTowerScene", {"cub-happy-2", "ep-mv-*", "n-35"}},
    {"RollerCoasterScene", {"ep-vk-*", "n-11"}},
    {"WaterGunScene", {"n-69", "n-70", "n-72"}},
    {"WaterSlide", {"ep-vk-*", "uv-vk-*", "n-11", "vk-race-whee"}},
};

bool RulesTalkOver(std::string_view scene, std::string_view line) {
  const auto lines = kRulesTalkOver.find(scene);
  return lines != kRulesTalkOver.end() && std::ranges::any_of(lines->second, [&](std::string_view known) {
           return known.ends_with('*') ? line.starts_with(known.substr(0, known.size() - 1)) : line == known;
         });
}

class AChildHears : public testing::TestWithParam<std::string> {};

TEST_P(AChildHears, OneVoiceAtATime) {
  bool passed = true;
  const std::string& scene = GetParam();
  for (const playtest::TwoVoices& two :
       playtest::HearVoices(SettingsFor("", 1), *playtest::Autopilot::PlayerOf(scene), passed)) {
    EXPECT_TRUE(RulesTalkOver(scene, two.first) && RulesTalkOver(scene, two.second)) << two.Text();
  }
  EXPECT_TRUE(passed);
}

class AMonkey : public testing::TestWithParam<std::string> {};

TEST_P(AMonkey, BreaksNothingInTenMinutes) { EXPECT_TRUE(playtest::Monkey(SettingsFor(GetParam(), 1), 600)); }

INSTANTIATE_TEST_SUITE_P(WholeGame, AChildPlays, testing::ValuesIn(ScenesWithAPlayer()), OwnName);
INSTANTIATE_TEST_SUITE_P(WholeGame, AChildHears, testing::ValuesIn(ScenesWithAPlayer()), OwnName);
INSTANTIATE_TEST_SUITE_P(WholeGame, AMonkey, testing::ValuesIn(SceneNames()), OwnName);

}  // namespace
