/*
 * Checks which sounds `OverlapsIn` reports as two voices at once. Two tests play real clips in a
 * scene through `HearScene`, which runs a script and reads the trace that it leaves; the last one
 * writes the trace by hand, to set the times exactly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/built_in_content.h"
#include "playtest/commands.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Opens a scene of these objects, lets `script` run in it, and answers the overlaps in its trace.
std::vector<playtest::TwoVoices> HearScene(const std::string& objects, const std::string& script = "wait 3") {
  // The folder bears the running test's name, so this works only inside a test, and a second call
  // in the same test writes over the files of the first.
  const fs::path folder = fs::path(testing::TempDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::create_directories(folder);
  std::ofstream(folder / "TwoVoices.scene.yaml") << "objects:\n" << objects;
  std::ofstream(folder / "script") << script << "\n";
  playtest::Settings settings = {.app = {.content = BuiltInContent(), .scene = "TwoVoices"}, .trace = folder / "trace"};
  // Goes in front of the built-in content, which stays in the list because the clips come from
  // there.
  settings.app.content.insert(settings.app.content.begin(), folder);
  // Empties a trace left in the temporary folder by an earlier run, so that its sounds aren't
  // counted.
  std::ofstream(settings.trace).close();
  EXPECT_TRUE(playtest::RunScript(settings, folder / "script"));
  return playtest::OverlapsIn(settings.trace, "a run");
}

// The lines and the effects are the game's own.
constexpr char kNarrator[] =
    "- {name: Narrator, AudioSource: {clip: Sounds/MultiLanguage/English/n-65, playOnAwake: true}}\n";
constexpr char kGirl[] =
    "- {name: Girl, AudioSource: {clip: Sounds/MultiLanguage/English/vk-ice-cream, playOnAwake: true}}\n";

TEST(Voices, TwoLinesAtOnceAreTold) {
  const auto overlaps = HearScene(std::string(kNarrator) + kGirl);
  ASSERT_EQ(overlaps.size(), 1u);
  const playtest::TwoVoices& two = overlaps.front();
  EXPECT_EQ(two.run, "a run");
  EXPECT_EQ(two.scene, "TwoVoices");
  // Both start at the same moment, so either may be told first.
  EXPECT_EQ(std::set({two.first, two.second}), std::set<std::string>({"n-65", "vk-ice-cream"}));
  EXPECT_EQ(two.firstStart, two.secondStart);
  EXPECT_NEAR(std::max(two.firstEnd, two.secondEnd) - two.firstStart, 2.24f, 0.01f);  // the narrator's length
}

TEST(Voices, AVoiceOverAnEffectOrATuneIsFine) {
  EXPECT_TRUE(HearScene(std::string(kNarrator) + R"(
- {name: Splash, AudioSource: {clip: Sounds/NonLanguage/fx-9, playOnAwake: true}}
- {name: Park, AudioSource: {clip: Sounds/NonLanguage/fx-10, playOnAwake: true, loop: true}}
- {name: Tune, AudioSource: {clip: Sounds/NonLanguage/Kid lounge 1, playOnAwake: true, loop: true}})")
                  .empty());
}

TEST(Voices, ALineCutShortOrEndingAsTheNextBeginsIsHeardAlone) {
  const auto start = [](float time, std::string_view name, float length) {
    return fmt::format(R"({{"t": {}, "event": "sound", "name": "{}", "group": "voice", "length": {}}})", time, name,
                       length);
  };
  // In the first two cases "a" lasts from 1 to 4: "b" at 3.9 shares 0.1 s with it and counts,
  // while at 3.98 it shares 0.02 s and doesn't. In the last two a stop comes at 1.5, before "b"
  // starts at 1.6: stopping "a" leaves "b" alone, but a stop that names "b" leaves "a" sounding.
  const std::pair<std::string, size_t> cases[] = {
      {start(1, "a", 3) + "\n" + start(3.9f, "b", 1), 1},
      {start(1, "a", 3) + "\n" + start(3.98f, "b", 1), 0},
      {start(1, "a", 3) + "\n" + R"({"t": 1.5, "event": "sound stopped", "name": "a", "at": 0.5})" + "\n" +
           start(1.6f, "b", 1),
       0},
      {start(1, "a", 3) + "\n" + R"({"t": 1.5, "event": "sound stopped", "name": "b", "at": 0.5})" + "\n" +
           start(1.6f, "b", 1),
       1},
  };
  const fs::path trace = fs::path(testing::TempDir()) /
                         (testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".jsonl"));
  for (const auto& [lines, overlaps] : cases) {
    // The stream is a temporary, so it is flushed and closed before the trace is read, and opening
    // it drops the case before.
    std::ofstream(trace) << lines << "\n";
    EXPECT_EQ(playtest::OverlapsIn(trace, "a run").size(), overlaps) << lines;
  }
}

}  // namespace
