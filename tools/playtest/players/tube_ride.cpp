#include "engine/render/sprite_renderer.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/tube-ride/roller_coaster_controller.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

/// How far ahead of the girl a child looks for stars.
constexpr float kLookAhead = 6;

/// The x of the nearest star ahead that is still to be taken, or the middle of the screen.
float NextStarX(const RollerCoaster::RollerCoasterController& ride) {
  const Vec2 girl = ride.Zaffi()->Position();
  float best = ride.Camera()->Position().x;
  float nearest = kLookAhead;
  const Ref<Object> stars = ride.Track()->Find("Stars");
  for (const auto& star : stars->Children()) {
    const auto sprite = star->Get<SpriteRenderer>();
    const float ahead = star->Position().y - girl.y;
    if (!sprite || !sprite->IsEnabled() || ahead < -0.5f || ahead > nearest) continue;
    nearest = ahead;
    best = star->Position().x;
  }
  return best;
}

}  // namespace

// The child holds a finger down and slides it towards the next star. A clumsy one overshoots, lets go now and then,
// and drags the finger up and down as well.
Routine PlayTubeRide(Child& child) {
  bool isDown = false;
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    const auto ride = RollerCoaster::RollerCoasterController::Instance();
    if (!ride || !ride->IsRiding() || ride->IsOver()) continue;

    if (child.Blunders() && child.Whim().Range(0, 40) == 0) {
      if (isDown) child.Release();
      isDown = false;
      co_await child.Think();
      continue;
    }
    const float wobble = child.Blunders() ? child.Whim().Range(-1.5f, 1.5f) : 0.f;
    const Vec2 aim{NextStarX(*ride) + wobble, ride->Zaffi()->Position().y + child.Whim().Range(-1.f, 2.f)};
    if (isDown) {
      child.Move(OnScreen(aim));
    } else {
      child.Press(OnScreen(aim));
      isDown = true;
    }
  }
  if (isDown) child.Release();
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
