#pragma once

#include <deque>
#include <optional>

#include "engine/core/time.h"
#include "engine/input/finger.h"

namespace engine {

/// Makes the one polled pointer out of any number of fingers; see `Pointer`.
class PointerTracker {
 public:
  struct State {
    Vec2 position{0};
    bool down = false;
    bool onInterface = false;
  };

  void Press(const Finger& finger);
  void Move(const Finger& finger);
  void Release(const Finger& finger);
  void Hover(Vec2 point);
  /// Shows the next press or release that is waiting, or else the latest position.
  void EndFrame();

  const State& Shown() const { return _shown; }
  bool HasChanged() const { return _changed; }

 private:
  void Lift();

  std::optional<FingerId> _finger;
  State _latest;
  Vec2 _restingPoint{0};
  Deadline _dragEnd;

  std::deque<State> _waiting;
  State _shown;
  bool _changed = false;
};

}  // namespace engine
