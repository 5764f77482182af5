#include "playtest/players/players.h"

namespace playtest {

engine::Routine PlayMainMenu(Child& child) {
  // It takes no tap while it falls, and a child who gets no answer tries again.
  for (;;) {
    co_await child.TapWhenShown("Play");
    co_await engine::Seconds(1);
  }
}

}  // namespace playtest
