#include "playtest/players/players.h"

namespace playtest {

engine::Routine PlaySplashScene(Child& child) {
  // There is nothing to do but watch, which does not stop a child from trying.
  co_await child.TapWhenShown("Film");
}

}  // namespace playtest
