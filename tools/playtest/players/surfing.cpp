#include "engine/scene/stage.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/surfing/break.h"
#include "games/slide-river/surfing/run.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

/// How far ahead of the surfer a toy should be when the jump begins, so that it passes under the board.
constexpr float kBestLead = 3;
/// How far off a clumsy child may be, either way.
constexpr float kWorstMisjudgement = 2.2f;
/// Where taps land: anywhere on the water will do.
constexpr Vec2 kSomewhere{0, -1};

/// The nearest toy that is still ahead of the surfer, as its distance; none when none is.
std::optional<float> NextToy(const Object& surfer) {
  std::optional<float> nearest;
  for (const auto& toy : Stage::FindAll<SurfingInPool::Obstacle>()) {
    const float ahead = toy->GetObject().Position().x - surfer.Position().x;
    if (ahead > 0 && (!nearest || ahead < *nearest)) nearest = ahead;
  }
  return nearest;
}

}  // namespace

Routine PlaySurfing(Child& child) {
  const auto run = Stage::FindFirst<SurfingInPool::Scene16minigame9>();
  const auto surfer = Stage::FindFirst<SurfingInPool::Scene16Actor>();
  while (run && surfer && !run->HasEnded()) {
    // A child sizes up each toy as it comes, and taps when it looks close enough, or a little early or late.
    const float lead = kBestLead + (child.Blunders() ? child.Whim().Range(-1.f, 1.f) * kWorstMisjudgement : 0);
    co_await Until([&] {
      const auto ahead = surfer ? NextToy(surfer->GetObject()) : std::nullopt;
      return !run || run->HasEnded() || (ahead && *ahead <= lead);
    });
    if (!run || run->HasEnded()) break;
    co_await child.Tap(OnScreen(kSomewhere));
    co_await Until([&] { return !surfer || !surfer->IsJumping(); });
  }
}

Routine PlaySurfingBreak(Child& child) {
  const auto gauge = Stage::FindFirst<SpeedometerMinigame10>();
  const auto pause = Stage::FindFirst<SurfingInPool::Scene16minigame10>();
  while (pause && !pause->TakesTaps()) co_await NextFrame();
  // Quick taps, as quick as this child can; a clumsy one stops now and then to look.
  while (pause && gauge && !gauge->IsFull()) {
    co_await child.Tap(OnScreen(kSomewhere));
    co_await RealSeconds(child.Blunders() ? child.Whim().Range(0.6f, 1.6f) : child.Whim().Range(0.15f, 0.45f));
  }
}

Routine WatchSurfingFinish(Child& child) {
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
