#include "engine/render/camera.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/volleyball-springboard/springboard/scene10.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using JumpingFromSpringboard::Scene10;
using Direction = Scene10::SwipeDirection;

namespace {

constexpr float kStroke = 160;

Vec2 Way(Direction direction) {
  switch (direction) {
    case Direction::left:
      return {-1, 0};
    case Direction::right:
      return {1, 0};
    case Direction::up:
      return {0, 1};
    default:
      return {0, -1};
  }
}

/// A stroke across the middle of the screen, quick for a deft child and slow for a small one.
Routine Swipe(Child& child, Direction direction) {
  const Vec2 middle = OnScreen(Camera::Main()->GetObject().Position());
  const Vec2 from = middle + Vec2(child.Whim().Range(-120.0f, 120.0f), child.Whim().Range(-80.0f, 80.0f));
  co_await child.Drag(from, from + Way(direction) * kStroke, child.Whim().Range(0.12f, 0.6f));
}

}  // namespace

Routine PlaySpringboard(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    const auto game = Scene10::Instance();
    if (!game || !game->IsSwipeEnabled() || game->Target() == Direction::none || game->IsTrickPlaying()) continue;
    co_await child.Think();
    if (!game || !game->IsSwipeEnabled()) continue;
    if (!child.Blunders()) {
      co_await Swipe(child, game->Target());
    } else if (child.Whim().Value() < 0.5f) {
      const Direction wrong[] = {Direction::left, Direction::right, Direction::up, Direction::down};
      co_await Swipe(child, child.Whim().Pick(wrong));
    } else if (const auto jumper = game->CurrentCharacter()) {
      co_await child.TapOn(jumper->GetObject());  // a tap plays a trick, but earns nothing
    }
  }
  while (true) co_await child.TapWhenShown("Continue");
}

Routine WatchSpringboardArrival(Child& /*child*/) {
  // The way in needs no touch: the family walk, cheer and go on to the jumps by themselves.
  while (true) co_await Seconds(1);
}

}  // namespace playtest
