/*
 * Plays scenes by autopilot and finds moments when two voice lines sound at once. For each scene
 * chosen, every seed is played in every language, which makes six runs; each run writes a trace,
 * and the trace is turned into spans of speech that are compared pair by pair. One trace file
 * serves all the runs in turn, so it has to be read before the next run begins. The check passes
 * only if every run passed and no overlap was found.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "app/options.h"
#include "playtest/autopilot.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSeeds = 3;
constexpr std::string_view kLanguages[] = {"en", "ru"};
/// Two frames: a line that begins as the one before it ends is heard after it.
constexpr float kSlack = 2.f / 60;

struct Spoken {
  std::string name;
  std::string scene;
  float start = 0;
  float end = 0;
};

/// The voice lines of a trace, each from its start to its end or to where it was stopped.
std::vector<Spoken> VoicesOf(const fs::path& trace) {
  std::vector<Spoken> voices;
  std::string scene;
  std::ifstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    // Each line must be a complete JSON object with `event` and `t`; anything else throws.
    const auto entry = nlohmann::json::parse(line);
    const std::string event = entry.at("event");
    const float time = entry.at("t");
    if (event == "scene") scene = entry.at("name");
    if (event == "sound" && entry.at("group") == "voice") {
      voices.push_back({entry.at("name"), scene, time, time + entry.at("length").get<float>()});
    }
    if (event == "sound stopped") {
      const std::string name = entry.at("name");
      // Searched from the latest voice back, so when a name was spoken twice, the stop shortens
      // its latest span that is still open. A stop that comes after the line has ended changes
      // nothing.
      const auto stopped = std::ranges::find_if(
          voices.rbegin(), voices.rend(), [&](const Spoken& voice) { return voice.name == name && voice.end > time; });
      if (stopped != voices.rend()) stopped->end = time;
    }
  }
  return voices;
}

}  // namespace

std::vector<TwoVoices> OverlapsIn(const fs::path& trace, const std::string& run) {
  const std::vector<Spoken> voices = VoicesOf(trace);
  std::vector<TwoVoices> overlaps;
  for (size_t first = 0; first < voices.size(); ++first) {
    for (size_t second = first + 1; second < voices.size(); ++second) {
      const Spoken& a = voices[first];
      const Spoken& b = voices[second];
      // With a first voice from 1.00 to 3.00 s, a second that starts at 2.98 is let through, as
      // 2.98 + 0.033 passes 3.00, but one that starts at 2.90 is an overlap. The other half lets
      // through a second voice that was cut off within the slack of the first one's start.
      if (b.start + kSlack >= a.end || b.end <= a.start + kSlack) continue;
      overlaps.push_back({run, b.scene, a.name, b.name, a.start, a.end, b.start, b.end});
    }
  }
  return overlaps;
}

std::string TwoVoices::Text() const {
  return fmt::format("{} in {}: {} ({:.2f}-{:.2f} s) and {} ({:.2f}-{:.2f} s)", run, scene, first, firstStart, firstEnd,
                     second, secondStart, secondEnd);
}

std::vector<TwoVoices> HearVoices(const Settings& settings, const Player& player, bool& passed) {
  // The process id keeps two runs of the tool at the same time from sharing a trace.
  const fs::path trace = fs::temp_directory_path() / fmt::format("nombo-voices-{}.jsonl", getpid());
  std::vector<TwoVoices> overlaps;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    for (std::string_view language : kLanguages) {
      Settings own = settings;
      own.app.seed = seed;
      own.app.language = language;
      own.trace = trace;
      // Emptied before each run, so that a run that writes no trace can't be judged by the one
      // before it.
      std::ofstream(trace).close();
      // `PlayScene` stands first, so that the scene is still played after an earlier run has
      // failed.
      passed = PlayScene(own, player) && passed;
      std::ranges::move(OverlapsIn(trace, fmt::format("{}, seed {}, {}", player.scene, seed, language)),
                        std::back_inserter(overlaps));
    }
  }
  std::error_code ignored;
  fs::remove(trace, ignored);
  return overlaps;
}

bool CheckVoices(const Settings& settings, const std::string& what) {
  std::vector<std::string> scenes;
  {
    // This session only serves to list the scenes. Its block ends it before any scene is played,
    // and the names are kept outside.
    Session listing(settings);
    scenes = engine::Stage::SceneNames();
    listing.Finish();
  }
  std::vector<const Player*> players;
  for (const Player& player : Players()) {
    if ((what == "all" || player.scene == what) && std::ranges::find(scenes, player.scene) != scenes.end()) {
      players.push_back(&player);
    }
  }
  if (players.empty()) {
    std::vector<std::string_view> names = {"all"};
    for (const Player& player : Players()) {
      if (std::ranges::find(scenes, player.scene) != scenes.end()) names.push_back(player.scene);
    }
    throw app::UsageError(fmt::format("There is no '{}' to listen to. There are: {}", what, fmt::join(names, ", ")));
  }

  bool passed = true;
  size_t overlaps = 0;
  for (const Player* player : players) {
    for (const TwoVoices& two : HearVoices(settings, *player, passed)) {
      fmt::print("{}\n", two.Text());
      ++overlaps;
    }
  }
  fmt::print("{} moments with two voices at once\n", overlaps);
  return passed && overlaps == 0;
}

}  // namespace playtest
