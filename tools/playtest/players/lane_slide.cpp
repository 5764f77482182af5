#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/lane-slide/character.h"
#include "games/slide-river/lane-slide/obstacles.h"
#include "games/slide-river/lane-slide/slide_path.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using Game::Scripts::Game::WaterSlide::Character;

namespace {

/// How far ahead a child looks for what is in the way, and for stars.
constexpr float kLookAhead = 7;
/// Where a tap lands that was meant for a button, from the button.
constexpr Vec2 kMiss{150, 40};
/// How long the clumsiest child lets her slide, and bump, before it sees what the arrows are for.
constexpr float kDreamySeconds = 30;

/// Lanes, and what lies on them, are named by the lane's letter from the top: T, M or B.
char LetterAfter(std::string_view name, std::string_view prefix) {
  return name.size() > prefix.size() && name.starts_with(prefix) ? name[prefix.size()] : '?';
}

/// How much a lane is worth just ahead of the girl: stars count, a ring or a gun is to be kept clear of.
float Worth(char lane, float girlX) {
  float worth = 0;
  for (const auto& group : {"Obstacles", "Stars"}) {
    const Ref<Object> holder = Stage::Find(group);
    if (!holder) continue;
    for (const auto& thing : holder->Children()) {
      const float ahead = thing->Position().x - girlX;
      if (ahead < -0.5f || ahead > kLookAhead) continue;
      const std::string& name = thing->Name();
      if (name.starts_with("Ring") || name.starts_with("Gun")) {
        if (LetterAfter(name, name.starts_with("Ring") ? "Ring" : "Gun") == lane) worth -= 100 / (1 + ahead);
      } else if (LetterAfter(name, "Star") == lane && thing->Find("View") &&
                 thing->Find("View")->IsActiveInHierarchy()) {
        worth += 1;
      }
    }
  }
  return worth;
}

}  // namespace

// The child looks ahead of the girl and moves her towards the lane with the most stars and nothing in the way, by the
// arrows or by a swipe. A clumsy one taps the wrong arrow, misses it, or swipes too short, and is slow to see a ring;
// the clumsiest touches nothing at first, and leaves her to bump into what is in her way until the hand has come back.
// Nobody waits for her to be ready: a touch while a ring throws her back is lost, as a real child's would be.
Routine PlayLaneSlide(Child& child) {
  float dreaming = child.IsClumsiest() ? kDreamySeconds : 0;
  while (!Game::FinishController::Instance()->IsFinishing()) {
    const float before = Time::Now();
    co_await child.Think();
    const auto girl = Stage::FindFirst<Character>();
    if (!girl || !girl->CurrentSlidePath()) continue;
    if (dreaming > 0) {
      dreaming -= Time::Now() - before;
      continue;
    }
    const char lane = girl->CurrentSlidePath()->GetObject().Name().front();
    const float x = girl->GetObject().Position().x;
    const bool canUp = static_cast<bool>(girl->CurrentSlidePath()->TopNeighbour());
    const bool canDown = static_cast<bool>(girl->CurrentSlidePath()->BottomNeighbour());
    const char above = lane == 'B' ? 'M' : 'T';
    const char below = lane == 'T' ? 'M' : 'B';
    const float here = Worth(lane, x);
    const float up = canUp ? Worth(above, x) : -1000;
    const float down = canDown ? Worth(below, x) : -1000;
    if (here >= up && here >= down && !child.Blunders()) continue;
    bool goUp = up > down || (up == down && child.Whim().Range(0, 2) == 0);
    if (child.Blunders()) goUp = child.Whim().Range(0, 2) == 0;

    const Ref<Object> button = Stage::Find(goUp ? "Controls/Up" : "Controls/Down");
    if (child.Whim().Range(0, 3) == 0) {
      // A swipe, somewhere in the middle of the screen; a clumsy one may be too short to count.
      const Vec2 screen = Screen::Size();
      const Vec2 from = screen * Vec2(child.Whim().Range(0.3f, 0.6f), child.Whim().Range(0.35f, 0.65f));
      const float length = child.Blunders() ? child.Whim().Range(10.f, 60.f) : child.Whim().Range(120.f, 220.f);
      co_await child.Drag(from, from + Vec2(0, goUp ? length : -length), child.Whim().Range(0.12f, 0.3f));
    } else if (button && child.Blunders()) {
      co_await child.Tap(TouchPoint(*button) + kMiss * child.Whim().Range(0.3f, 1.f));
    } else if (button) {
      co_await child.TapOn(button);
    }
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
