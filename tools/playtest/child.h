#pragma once

#include "engine/engine.h"
#include "engine/input/finger.h"
#include "engine/input/key.h"

namespace playtest {

/// The hands of a scripted player. The seed gives each child a pace and an aim of its own, from a deft six-year-old's
/// to those of a three-year-old who dawdles and often misses. Points are screen points; see sight.h.
class Child : public engine::Owner {
 public:
  /// Each pair of hands touches with a finger of its own.
  explicit Child(uint64_t seed, engine::FingerId finger = 0);

  engine::Routine Tap(engine::Vec2 point);
  /// Taps the object where it is now; nothing if it is gone.
  engine::Routine TapOn(engine::Ref<engine::Object> object);
  /// Waits until an object of that name or path is active and takes touches, then taps it.
  engine::Routine TapWhenShown(std::string path);
  engine::Routine Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
  engine::Routine Strike(engine::Key key);

  /// For gestures of one's own making.
  void Press(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Release();

  /// A pause as long as this child needs to make up its mind.
  engine::Wait Think();
  /// Whether this child gets the next choice wrong.
  bool Blunders();
  /// Whether this is the clumsiest child of all, who may not see what a game wants for a long while.
  bool IsClumsiest() const { return _clumsiness >= 1; }
  /// The child's own chance, which leaves the game's draws alone.
  engine::RandomSource& Whim() { return _whim; }

 private:
  engine::RandomSource _whim;
  engine::FingerId _finger;
  /// From 0 (deft) to 1 (clumsy).
  float _clumsiness;
};

}  // namespace playtest
