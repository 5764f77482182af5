#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"

namespace engine {

/// Tells apart the fingers that are down together. An id may come again once its finger has lifted.
using FingerId = int64_t;

/// The mouse is a finger that is down while its main button is, and that also moves while it is up.
inline constexpr FingerId kMouse = -1;

/// One finger, from its press to its release. Points are screen pixels.
struct Finger {
  FingerId id = 0;
  Vec2 position{0};
  /// Where it came down.
  Vec2 start{0};
  /// Where it was before its latest move.
  Vec2 previous{0};
  /// Whether it was taken away (by a pause, by the system) and not lifted. That makes no click and no swipe.
  bool cancelled = false;
  /// Whether it came down on the interface, which then keeps it from the world.
  bool onInterface = false;
};

/// Who is offered a finger, in the order of asking.
enum class FingerLayer { Interface, World };

/// A registry entry by which a module is offered each new finger: `registry.Add(FingerHandler{...})`.
/// The first to accept a press hears of that finger's moves and of its release, and nobody else does.
struct FingerHandler {
  FingerLayer layer = FingerLayer::Interface;
  /// Answers whether it takes the finger.
  std::function<bool(const Finger&)> press;
  std::function<void(const Finger&)> move;
  /// Also called for a finger that is cancelled.
  std::function<void(const Finger&)> release;
  /// Whether it would take a press at that point. It may be left out.
  std::function<bool(Vec2)> covers;
  /// Whether it is still offered fingers while the game's input is off: the testers' tools are.
  bool whileInputIsOff = false;
};

}  // namespace engine
