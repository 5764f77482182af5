#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "app/options.h"
#include "engine/audio/voice.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/tween/running_tween.h"
#include "framework/scenes/scene_loader_base.h"
#include "playtest/autopilot.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kLongestScene = 600;
/// Rounds of games are drawn ten times a game second: often enough to show every scene's pictures.
constexpr int kFramesADraw = 6;
/// A day is over when the child is back on the map from a game.
constexpr std::string_view kHub = "Map";

bool PlayRun(const Settings& settings, std::string_view title, const std::function<bool(const Autopilot&)>& isOver) {
  Session session(settings);
  const Autopilot autopilot;
  session.Boot();

  // The limit holds for each scene of the way.
  bool finished = false;
  for (std::string scene; !finished && scene != Stage::ActiveScene();) {
    scene = Stage::ActiveScene();
    session.PlayUntil([&] { return (finished = isOver(autopilot)) || scene != Stage::ActiveScene(); }, kLongestScene);
  }
  if (!finished) Log::Error("{} was not finished: the child got no further than {}", title, Stage::ActiveScene());

  const float seconds = Time::Now(Clock::Real);
  const bool passed = session.Finish();
  fmt::print("{}: {} after {:.0f} s\n", title, passed ? "finished" : "FAILED", seconds);
  return passed;
}

bool PlayAllGames(const Settings& settings) {
  bool passed = true;
  for (const Player& player : Players()) {
    if (!player.isGame) continue;
    Settings own = settings;
    if (!own.shots.empty()) own.shots /= player.scene;
    passed = PlayScene(own, player) && passed;
  }
  return passed;
}

/// What the process holds now: its resident memory, after what is free has been handed back to the system.
float ResidentMebibytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<float>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void PrintHoldings(std::string_view when) {
  fmt::print("{:>9}: {:6.1f} MiB resident, {:4} pictures, {:3} sounds, {:5} objects, {:4} routines, {:4} tweens\n",
             when, ResidentMebibytes(), LiveCounted<Texture>::LiveCount(), LiveCounted<Voice>::LiveCount(),
             LiveCounted<Object>::LiveCount(), RunningRoutineCount(), RunningTween::All().size());
  std::fflush(stdout);  // a round takes a while, and may be watched
}

/// Plays every game, one after another from the map, so many times over in one run, and tells what the process holds
/// on the map after each round.
bool PlayRounds(const Settings& settings, int rounds) {
  Session session(settings);
  const Autopilot autopilot{std::string(kHub)};
  // The child takes the day's road to the map, as on a device, where the game has set itself up by then.
  session.Boot();
  if (!session.PlayUntil([] { return IsSettled() && Stage::ActiveScene() == kHub; }, kLongestScene)) {
    Log::Error("The child never reached the map: the way ended in {}", Stage::ActiveScene());
    session.Finish();
    return false;
  }
  session.Play(1);
  Display::Draw();
  PrintHoldings("start");
  int frame = 0;
  for (int round = 1; round <= rounds; ++round) {
    for (const Player& player : Players()) {
      if (!player.isGame) continue;
      const int returns = autopilot.Visits(kHub);
      QEL::SceneManagement::SceneLoaderBase::SwitchToScene(std::string(player.scene));
      const bool back = session.PlayUntil(
          [&] {
            // What is shown is decoded and uploaded as on a device, and freed again with its scene.
            if (++frame % kFramesADraw == 0) Display::Draw();
            return autopilot.Visits(kHub) > returns && IsSettled() && Stage::ActiveScene() == kHub;
          },
          kLongestScene);
      if (!back) {
        Log::Error("Round {}: {} was not finished: the child got no further than {}", round, player.scene,
                   Stage::ActiveScene());
        break;
      }
    }
    session.Play(1);
    Display::Draw();
    PrintHoldings(fmt::format("round {}", round));
  }
  return session.Finish();
}

}  // namespace

bool PlayScene(Settings settings, const Player& player) {
  settings.app.scene = player.scene;
  return PlayRun(settings, player.scene, [&](const Autopilot& autopilot) {
    if (autopilot.Visits(player.scene) == 0) return false;
    return player.exit.empty() ? autopilot.IsIdle() : autopilot.Visits(player.exit) > 0;
  });
}

bool Play(const Settings& settings, const std::string& what, int rounds) {
  if (what == "all" && rounds > 0) return PlayRounds(settings, rounds);
  if (what == "day") return PlayRun(settings, "The day", [](const Autopilot& pilot) { return pilot.Visits(kHub) > 1; });
  if (what == "all") return PlayAllGames(settings);
  if (const Player* player = Autopilot::PlayerOf(what)) return PlayScene(settings, *player);

  std::vector<std::string_view> names = {"day", "all"};
  for (const Player& player : Players()) names.push_back(player.scene);
  throw app::UsageError(fmt::format("There is no '{}' to play. There are: {}", what, fmt::join(names, ", ")));
}

}  // namespace playtest
