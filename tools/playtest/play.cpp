#include <fmt/format.h>

#include "app/options.h"
#include "playtest/autopilot.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kLongestScene = 600;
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

}  // namespace

bool PlayScene(Settings settings, const Player& player) {
  settings.app.scene = player.scene;
  return PlayRun(settings, player.scene, [&](const Autopilot& autopilot) {
    if (autopilot.Visits(player.scene) == 0) return false;
    return player.exit.empty() ? autopilot.IsIdle() : autopilot.Visits(player.exit) > 0;
  });
}

bool Play(const Settings& settings, const std::string& what) {
  if (what == "day") return PlayRun(settings, "The day", [](const Autopilot& pilot) { return pilot.Visits(kHub) > 1; });
  if (what == "all") return PlayAllGames(settings);
  if (const Player* player = Autopilot::PlayerOf(what)) return PlayScene(settings, *player);

  std::vector<std::string_view> names = {"day", "all"};
  for (const Player& player : Players()) names.push_back(player.scene);
  throw app::UsageError(fmt::format("There is no '{}' to play. There are: {}", what, fmt::join(names, ", ")));
}

}  // namespace playtest
