#include "engine/scene/stage.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/slide-race/player.h"
#include "games/slide-river/slide-race/race.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using Game::ZoverOzura2::Scripts::GameState;
using Game::ZoverOzura2::Scripts::SceneInitializer;

namespace {

/// How far down the slide a child looks for what to catch or to jump.
constexpr float kLookAhead = 7;
/// Closer than this, something in the way is jumped.
constexpr float kJumpWithin = 4.5f;
/// How far across the slide a thing must be to be in the rider's way.
constexpr float kInTheWay = 1.2f;

/// The nearest active child of the track's object of that name that lies ahead of the rider, or none. With `grouped`
/// the things lie one level further down, in groups.
Ref<Object> NextAhead(const Object& track, std::string_view holder, Vec2 rider, float within, bool grouped = false) {
  const Ref<Object> things = track.Find(holder);
  if (!things) return nullptr;
  Ref<Object> best;
  const auto consider = [&](const Ref<Object>& thing) {
    if (!thing->IsActiveSelf()) return;
    const float ahead = thing->Position().x - rider.x;
    if (ahead < 0.3f || ahead > within) return;
    if (!best || thing->Position().x < best->Position().x) best = thing;
  };
  for (const Ref<Object>& thing : things->Children()) {
    if (!grouped) {
      consider(thing);
    } else if (thing->IsActiveSelf()) {
      for (const Ref<Object>& inside : thing->Children()) consider(inside);
    }
  }
  return best;
}

}  // namespace

// The child holds the stick and pushes it up or down towards the next diamond, and lets go of it to tap the jump button
// when a fountain, a whirlpool or a float comes near. A clumsy one pushes the wrong way, lets go for a while, or jumps
// at nothing.
Routine PlaySlideRace(Child& child) {
  bool holding = false;
  Ref<SceneInitializer> race;
  Ref<Game::ZoverOzura2::Scripts::Game> game;
  Ref<Object> stick;
  Ref<Object> jump;
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    if (!race || !stick || !jump) {
      const Ref<Object> raceObject = Stage::Find("Race");
      race = raceObject ? raceObject->Get<SceneInitializer>() : nullptr;
      game = raceObject ? raceObject->Get<Game::ZoverOzura2::Scripts::Game>() : nullptr;
      stick = Stage::Find("Stick");
      jump = Stage::Find("JumpButton");
    }
    if (!race || !game || game->State() != GameState::InProcess || !race->PlayerRider() || !stick || !jump) {
      if (holding) child.Release();
      holding = false;
      continue;
    }
    const Vec2 rider = race->PlayerRider()->GetObject().Position();
    const Object& track = race->RaceTrack()->GetObject();

    const Ref<Object> obstacle = NextAhead(track, "Objects", rider, kJumpWithin);
    const bool inTheWay = obstacle && std::abs(obstacle->Position().y - rider.y) < kInTheWay;
    if (inTheWay || (child.Blunders() && child.Whim().Range(0, 200) == 0)) {
      if (holding) child.Release();
      holding = false;
      co_await child.TapOn(jump);
      co_await child.Think();
      continue;
    }
    if (child.Blunders() && child.Whim().Range(0, 60) == 0) {
      if (holding) child.Release();
      holding = false;
      co_await child.Think();
      continue;
    }

    const Ref<Object> diamond = NextAhead(track, "Pickups", rider, kLookAhead, true);
    float across = diamond ? diamond->Position().y - rider.y : 0.f;
    if (child.Blunders() && child.Whim().Range(0, 30) == 0) across = -across;
    const Vec2 centre = TouchPoint(*stick);
    const auto rect = OwnScreenRect(*stick);
    const float reach = rect ? rect->Size().y * 0.3f : 80.f;
    const Vec2 aim = centre + Vec2(0, std::clamp(across, -1.f, 1.f) * reach);
    if (holding) {
      child.Move(aim);
    } else {
      child.Press(centre);
      holding = true;
    }
  }
  if (holding) child.Release();
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
