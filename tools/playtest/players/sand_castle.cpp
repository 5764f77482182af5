#include "engine/physics/physics.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/sand-castle/sand_castle_controller.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using SandCastle::SandCastleController;

namespace {

constexpr float kDegrees = 3.14159265f / 180;
constexpr float kGround = -4.5f;

/// How near to the chest a ball comes that sets off with that velocity from the sling.
float Miss(Vec2 from, Vec2 velocity, Vec2 target) {
  const float g = glm::length(Physics::Gravity());
  float nearest = 1e9f;
  for (float t = 0; t < 4; t += 0.02f) {
    const Vec2 at = from + velocity * t + Vec2(0, -g * t * t / 2);
    nearest = std::min(nearest, glm::distance(at, target));
    if (at.y < kGround) break;
  }
  return nearest;
}

/// The pull, from the sling's rest, that sends the ball nearest to the chest.
Vec2 AimAtChest(const SandCastleController& siege) {
  const Vec2 rest = siege.RestPoint();
  const Vec2 target = siege.ChestPosition() + Vec2(0, 0.5f);
  Vec2 best{-siege.MaxDistance(), 0};
  float bestMiss = 1e9f;
  for (float angle = -10; angle <= 70; angle += 1) {
    for (float length = 1.2f; length <= siege.MaxDistance(); length += 0.05f) {
      const Vec2 pull = -Vec2(std::cos(angle * kDegrees), std::sin(angle * kDegrees)) * length;
      const float miss = Miss(rest, -pull * siege.PushForce(), target);
      if (miss < bestMiss) bestMiss = miss, best = pull;
    }
  }
  return best;
}

}  // namespace

/// Pulls the ball back towards the chest, and lets go. A clumsy child pulls crooked, or too little.
Routine PlaySandCastle(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    const auto siege = SandCastleController::Instance();
    if (!siege || !siege->IsReadyToShoot()) continue;
    co_await child.Think();
    if (!siege->IsReadyToShoot()) continue;

    Vec2 pull = AimAtChest(*siege);
    if (child.Blunders()) {
      const float turn = child.Whim().Range(-14.f, 14.f) * kDegrees;
      pull = Vec2(pull.x * std::cos(turn) - pull.y * std::sin(turn), pull.x * std::sin(turn) + pull.y * std::cos(turn));
      pull *= child.Whim().Range(0.55f, 1.3f);
    }
    const Vec2 rest = siege->RestPoint();
    co_await child.Drag(OnScreen(rest), OnScreen(rest + pull), child.Whim().Range(0.3f, 0.9f));
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
