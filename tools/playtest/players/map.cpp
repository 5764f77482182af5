/*
 * Works by measuring afresh on each pass how far the icon lies from the middle, so a swipe or tap
 * that falls short is followed by another, until the chooser stops being ready.
 */
#include "engine/ui/magnetic_list.h"
#include "game/flow/map/mini_games_menu_manager.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

/// Swipes along the strip until the ice cream is in sight, and taps it.
Routine PlayMap(Child& child) {
  constexpr int kIceCream = 5;
  // In shares of the screen's width.
  constexpr float kInSight = 0.3f;
  constexpr float kSwipe = 0.22f;
  constexpr float kSwipeSeconds = 0.5f;

  const auto chooser = Game::MiniGamesMenuManager::Instance();
  const auto strip = chooser->GetObject().GetInChildren<MagneticList>();
  const Ref<Object> icon = strip->GetObject().Child(kIceCream - 1);
  co_await Until([chooser] { return chooser->IsReady(); });

  while (chooser->IsReady()) {
    co_await child.Think();
    // A strip still gliding would make the distance measured below stale.
    co_await Until([strip] { return strip->IsAtRest(); });
    const Vec2 middle = OnScreen(chooser->MiddlePoint()->Position());
    const float width = 2 * middle.x;
    const float away = OnScreen(icon->Position()).x - middle.x;
    if (std::abs(away) < kInSight * width) {
      co_await child.TapOn(icon);
    } else {
      // The finger moves away from the icon's side: at width 1000, an icon 400 to the right gives
      // a drag 220 to the left.
      co_await child.Drag(middle, middle - Vec2(std::copysign(kSwipe * width, away), 0), kSwipeSeconds);
    }
  }
}

}  // namespace playtest
