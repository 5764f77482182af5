/*
 * Shifts the star by a small random amount on start, and flashes a child object on request by
 * showing it and hiding it again after a delay.
 */
#include "game/kit/mini_game/star_controller.h"

#include "engine/core/random.h"
#include "engine/core/scheduled_call.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr Vec2 kLeastShift{0.05f, 0.05f};
constexpr Vec2 kMostShift{0.3f, 0.2f};

// Zero counts as -1, so the sign is never 0 and the star moves at least 0.05 along each axis.
float RandomDirection() { return Random().Range(-100, 100) <= 0 ? -1 : 1; }

}  // namespace

void StarController::Validate() const {
  // The other methods use the child without a check and rely on this one.
  if (!Flash()) throw std::runtime_error("a star needs a child named 'Flesh'");
}

void StarController::Start() {
  HideFlash();
  const Vec2 direction{RandomDirection(), RandomDirection()};
  const Vec2 shift{Random().Range(kLeastShift.x, kMostShift.x), Random().Range(kLeastShift.y, kMostShift.y)};
  GetObject().Translate(direction * shift);
  GetObject().SetDepth(0);
}

void StarController::Flesh() {
  Flash()->SetActive(true);
  CallAfter(kFlashSeconds, {this, &StarController::HideFlash});
}

}  // namespace Game
