#include "engine/render/camera.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/inflate-boat/pump_game.h"
#include "games/slide-river/rafting/rafting.h"
#include "games/slide-river/river-kit/river_flow.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

/// Where a tap lands that was meant for the boat, from the boat.
constexpr Vec2 kMissTheBoat{0.5f, -2.6f};
/// How far ahead of the raft a rock makes the child steer.
constexpr float kLookAhead = 7;
constexpr float kStroke = 150;
/// Half the height of a lane, to tell which lane a rock is in.
constexpr float kHalfLane = 0.7f;

/// The lane of the rock nearest ahead of the raft, if any is close.
bool RockAhead(const DownhillAlongTheRiver::BoatController& raft, float laneY) {
  const Vec2 at = raft.GetObject().Position();
  for (const auto& generator : Stage::FindAll<DownhillAlongTheRiver::ObstacleGenerator>()) {
    for (const auto& rock : generator->Obstacles()) {
      if (!rock) continue;
      const Vec2 place = rock->Position();
      if (place.x > at.x - 1 && place.x < at.x + kLookAhead && std::abs(place.y - laneY) < kHalfLane) return true;
    }
  }
  return false;
}

Routine SwipeTheRaft(Child& child, float up) {
  const Vec2 middle = OnScreen(Camera::Main()->GetObject().Position());
  const Vec2 from = middle + Vec2(child.Whim().Range(-160.0f, 160.0f), child.Whim().Range(-60.0f, 60.0f));
  co_await child.Drag(from, from + Vec2(child.Whim().Range(-30.f, 30.f), up * kStroke),
                      child.Whim().Range(0.12f, 0.5f));
}

}  // namespace

Routine WatchRiverStory(Child& /*child*/) {
  // The family speak, jump in and row off by themselves.
  while (true) co_await Seconds(1);
}

Routine PlayBoatPumping(Child& child) {
  while (true) {
    co_await NextFrame();
    const Ref<Object> boat = Stage::Find("Boat");
    if (!boat) continue;
    co_await child.Think();
    if (!boat) continue;
    if (child.Blunders()) {
      co_await child.Tap(OnScreen(boat->Position() + kMissTheBoat));
    } else {
      co_await child.TapOn(boat);
    }
  }
}

Routine PlayRafting(Child& child) {
  using DownhillAlongTheRiver::BoatController;
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    const auto rafts = Stage::FindAll<BoatController>();
    if (rafts.empty()) continue;
    const Ref<BoatController> raft = rafts.front();
    if (raft->IsCrash()) {
      const auto waiting = raft->RidersToFetch();
      if (waiting.empty()) continue;
      co_await child.Think();
      const Ref<Object> rider = child.Whim().Pick(waiting);
      if (child.Blunders()) {
        co_await child.Tap(OnScreen(rider->Position() + Vec2(0, 3)));
      } else {
        co_await child.TapOn(rider);
      }
      continue;
    }
    const float laneY = raft->GetObject().Position().y;
    if (!RockAhead(*raft, laneY)) continue;
    co_await child.Think();
    if (!raft || raft->IsCrash()) continue;
    // Up unless the raft is already in the far lane; now and then the wrong way.
    float up = raft->CurrentLane() < 1 ? 1.f : -1.f;
    if (raft->CurrentLane() == 0 && child.Whim().Value() < 0.5f) up = -1;
    if (child.Blunders()) up = -up;
    co_await SwipeTheRaft(child, up);
    co_await Seconds(0.6f);
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
