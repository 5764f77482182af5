#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {

/// Until the event has been raised, counting from this call: `co_await Next(customer->OnMoveEnd())`.
template <class... Args>
Wait Next(Event<Args...>& event) {
  // The wait holds the only share of the listener's owner, so a routine that is stopped leaves nothing behind.
  struct Ear : Owner {
    bool heard = false;
    void Hear() { heard = true; }
  };
  const auto ear = std::make_shared<Ear>();
  event.Add({ear.get(), &Ear::Hear});
  return Until([ear] { return ear->heard; });
}

}  // namespace engine
