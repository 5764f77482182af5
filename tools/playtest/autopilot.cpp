#include "playtest/autopilot.h"

#include "engine/app.h"

namespace playtest {

using namespace engine;

namespace {

/// Not the child's: the two may touch at once.
constexpr FingerId kGrownUpsFinger = 7;

/// An ad comes up while the next scene loads behind the fade, so this does not wait for the scene to settle.
Routine CloseAds(Child& grownUp) {
  for (;;) {
    co_await Until([] { return static_cast<bool>(Stage::Find("LocalAd/Close")); });
    co_await grownUp.Think();
    co_await grownUp.TapOn(Stage::Find("LocalAd/Close"));
  }
}

}  // namespace

Autopilot::Autopilot(std::string leftAlone)
    : _child(App::Options().seed),
      _grownUp(App::Options().seed + 1, kGrownUpsFinger),
      _leftAlone(std::move(leftAlone)) {
  Stage::OnLoaded().Add({this, &Autopilot::TakeOver});
}

const Player* Autopilot::PlayerOf(std::string_view scene) {
  const auto found = std::ranges::find(Players(), scene, &Player::scene);
  return found == Players().end() ? nullptr : &*found;
}

int Autopilot::Visits(std::string_view scene) const { return static_cast<int>(std::ranges::count(_visited, scene)); }

void Autopilot::TakeOver(std::string_view scene, LoadMode mode) {
  if (mode != LoadMode::Single) return;
  if (!_closingAds.IsRunning()) _closingAds = StartRoutine(_grownUp, CloseAds(_grownUp));
  _visited.emplace_back(scene);
  _playing.Stop();
  _child.Release();
  if (scene == _leftAlone) return;
  if (const Player* player = PlayerOf(scene)) _playing = StartRoutine(_child, player->play(_child));
}

}  // namespace playtest
