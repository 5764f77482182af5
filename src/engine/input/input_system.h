#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/input/finger.h"
#include "engine/input/key.h"
#include "engine/input/pointer_tracker.h"

namespace engine {

/// The state behind `Feed`, `Input` and `Pointer`. Game code uses those.
class InputSystem final : public Owner {
 public:
  struct KeyState {
    bool down = false;
    bool wentDown = false;
    bool wentUp = false;
    int strokes = 0;
  };

  InputSystem();

  /// Keeps one of the changes below for the next input phase.
  void Queue(std::function<void(InputSystem&)> change) { _queue.push_back(std::move(change)); }
  /// The input phase.
  void Update();

  void Press(FingerId id, Vec2 point);
  void Move(FingerId id, Vec2 point);
  void Release(FingerId id, bool cancelled);
  void EndHover() { _hover.reset(); }
  void SetKey(Key key, bool down);
  void Type(const std::string& text) { _text += text; }

  const std::vector<Finger>& Fingers() const { return _fingers; }
  const std::optional<Vec2>& Hover() const { return _hover; }
  const PointerTracker& GetPointer() const { return _pointer; }
  const KeyState& GetKey(Key key) const { return _keys[static_cast<size_t>(key)]; }
  const std::string& Text() const { return _text; }
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }

 private:
  void Offer(Finger& finger);
  void LetGoOfEverything();

  std::vector<std::function<void(InputSystem&)>> _queue;
  std::vector<Finger> _fingers;
  std::map<FingerId, const FingerHandler*> _takers;
  std::optional<Vec2> _hover;
  PointerTracker _pointer;
  std::array<KeyState, kKeyCount> _keys;
  std::string _text;
  bool _enabled = true;
  /// The fingers that came down while the input was off, which the pointer never shows.
  std::set<FingerId> _unseen;
};

}  // namespace engine
