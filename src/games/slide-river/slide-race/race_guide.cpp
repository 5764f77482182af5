/*
 * Waits for the countdown to end, says the start line, then repeats the jump line until the
 * child's first jump, the end of the race or the reminder limit.
 */
#include "games/slide-river/slide-race/race_guide.h"

#include "framework/audio/audio_controller.h"
#include "game/kit/mini_game/narration.h"
#include "games/slide-river/slide-race/jump.h"
#include "games/slide-river/slide-race/player.h"
#include "games/slide-river/slide-race/race.h"

namespace Game::ZoverOzura2::Scripts {

using namespace engine;

void RaceGuide::Describe(Fields& fields) {
  fields.Required("race", _race);
  fields.Required("game", _game);
  fields.Required("startLine", _startLine);
  fields.Required("jumpLine", _jumpLine);
}

void RaceGuide::Start() {
  // The rider is made in SceneInitializer::Awake. Without a rider or a Jump on it nothing sets
  // _hasJumped, and the reminders run as for a child who never jumps.
  if (const auto player = _race->PlayerRider()) {
    if (const auto jump = player->GetObject().Get<JumpSystem::Jump>())
      jump->OnStart().Add({this, &RaceGuide::OnJumped});
  }
  StartRoutine(Guide());
}

Routine RaceGuide::Guide() {
  co_await Until([this] { return _game->State() != GameState::NotStarted; });
  co_await ::Game::Say(_startLine);
  for (int reminder = 0; reminder < kMostReminders && !_hasJumped; ++reminder) {
    co_await Seconds(kReminderSeconds);
    // Checked again after the wait, since the child may have jumped or finished during those 14
    // seconds.
    if (_hasJumped || _game->State() != GameState::InProcess) co_return;
    co_await ::Game::Say(_jumpLine);
  }
}

}  // namespace Game::ZoverOzura2::Scripts
