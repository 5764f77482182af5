#include "game/kit/mini_game/finish_controller.h"
#include "games/volleyball-springboard/volleyball/ball.h"
#include "games/volleyball-springboard/volleyball/match.h"
#include "games/volleyball-springboard/volleyball/members.h"
#include "games/volleyball-springboard/volleyball/skills.h"
#include "playtest/players/players.h"

namespace playtest {

using namespace engine;
using namespace Volleyball;

/// Watches where the dolphins' ball is going and taps that one of the family, now and then too late, or the other one.
Routine PlayBeachVolleyball(Child& child) {
  while (!Game::FinishController::Instance() || !Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    const auto controller = VolleyballController::Instance();
    const auto ball = controller ? controller->Interface().ball : nullptr;
    const auto target = ball ? ball->Target().As<ZafisFamilyMember>() : nullptr;
    // The hand holds the ball until the one it points at is tapped, ready or not.
    const auto tutor = controller->Tutor();
    const bool lesson = tutor && tutor->IsShowing();
    if (!target || (target->RedyGo() && !lesson) || (!ball->IsMoving() && !lesson)) continue;
    co_await child.Think();
    if (lesson) {
      co_await child.TapOn(target->GetObject());
      continue;
    }
    // Now and then the power, once it has filled: the whole family is ready at once.
    const auto& buttons = UiSkillButton::Buttons();
    if (!buttons.empty() && buttons.front() && buttons.front()->IsSelectable() && !buttons.front()->IsActive() &&
        child.Whim().Value() < 0.3f) {
      // Not by waiting for it to show: the match may end first, and take the button away.
      co_await child.TapOn(buttons.front()->GetObject());
      continue;
    }
    if (!target || !ball || ball->Target().Get() != target.Get()) continue;
    if (child.Blunders()) {
      // Too slow, or the wrong one: the ball may fall, and the dolphins score.
      if (child.Whim().Value() < 0.5f) {
        for (const auto& other : ZafisFamilyMember::Members()) {
          if (other && other != target) co_await child.TapOn(other->GetObject());
          break;
        }
      } else {
        co_await Seconds(child.Whim().Range(0.5f, 2.0f));
      }
      continue;
    }
    co_await child.TapOn(target->GetObject());
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
