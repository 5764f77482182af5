#include "playtest/autopilot.h"

#include "engine/app.h"

namespace playtest {

using namespace engine;

Autopilot::Autopilot() : _child(App::Options().seed) { Stage::OnLoaded().Add({this, &Autopilot::TakeOver}); }

const Player* Autopilot::PlayerOf(std::string_view scene) {
  const auto found = std::ranges::find(Players(), scene, &Player::scene);
  return found == Players().end() ? nullptr : &*found;
}

int Autopilot::Visits(std::string_view scene) const { return static_cast<int>(std::ranges::count(_visited, scene)); }

void Autopilot::TakeOver(std::string_view scene, LoadMode mode) {
  if (mode != LoadMode::Single) return;
  _visited.emplace_back(scene);
  _playing.Stop();
  _child.Release();
  if (const Player* player = PlayerOf(scene)) _playing = StartRoutine(_child, player->play(_child));
}

}  // namespace playtest
