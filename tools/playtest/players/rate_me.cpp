#include "playtest/players/players.h"

namespace playtest {

engine::Routine DeclineRating(Child& child) {
  // A child cannot rate the game, and the grown-up beside them closes the question.
  co_await child.TapWhenShown("Close");
}

}  // namespace playtest
