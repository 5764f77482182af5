#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/finger_hints/finger.h"

namespace QEL_Tutorials {

enum class Directions { Up, Down, Left, Right };

/// Where a gesture takes place: a point of the world, or where an object stands at this moment.
struct Spot : engine::Vec3 {
  Spot(float x, float y, float depth = 0) : engine::Vec3(x, y, depth) {}
  Spot(engine::Vec2 point) : engine::Vec3(point, 0) {}
  Spot(engine::Vec3 point) : engine::Vec3(point) {}
  Spot(const engine::Object& object) : engine::Vec3(object.Position(), object.Depth()) {}
  Spot(const engine::Ref<engine::Object>& object) : Spot(*object) {}
};

using Callbacks = std::vector<engine::Action>;

/// Calls them in order. The list is copied, since a callback may destroy the hint that holds it.
void StartCallbacks(Callbacks callbacks);

/// One gesture of a hint, with its timing and callbacks. It is a value: set it up, then give it to a `FingerTutorial`.
class TutorialPrimitiveBase {
 public:
  virtual ~TutorialPrimitiveBase() = default;

  void SetFinger(engine::Ref<Finger> finger) { _finger = finger; }
  /// Shows the hand and plays from the beginning. Without a hand it does nothing.
  void Play();
  /// Ends the timing, without any callback.
  void Kill();
  /// Freezes the hand. The timing runs on, unless the gesture says otherwise.
  virtual void Pause();
  /// Ends the timing and runs the completion callbacks now.
  void Complete();

 protected:
  /// How the hand goes with the object that `SetParent` named.
  struct Bond {
    engine::Ref<engine::Object> parent;
    bool follows = false;  ///< it is put on the object in each frame
    bool isChild = false;  ///< it is hung under the object, and stays there afterwards
  };

  virtual void DefineAnimation() {}
  /// Places the hand, and answers the tween that times the gesture.
  virtual engine::Tween CreateTweens() = 0;
  /// At the end of each loop, ahead of the callbacks.
  virtual void EndLoop() {}

  /// Gives the tween all the settings and callbacks but those for a pause.
  engine::Tween WithParams(const engine::Tween& tween);
  /// The same for no more than the loops, the clock, and the callbacks at the end of a loop and of all.
  engine::Tween WithLoops(const engine::Tween& tween);
  /// An action that runs the list, for as long as this playing lasts.
  engine::Action Running(const Callbacks& callbacks) const;
  /// A tween that only takes time.
  engine::Tween Wait(float seconds) const;
  /// Pauses the timing.
  void HoldTiming() const;
  void PutHandAt(Spot spot) const;
  /// The owner of all that this playing has started. Only called while it plays.
  const engine::Owner& ThisPlaying() const { return *_playing; }  // NOLINT(bugprone-unchecked-optional-access)

  Callbacks _onStartCallbacks;
  Callbacks _onCompleteCallbacks;
  Callbacks _onStepCompleteCallbacks;
  Callbacks _onPauseCallbacks;
  Callbacks _onUpdateCallbacks;
  Callbacks _onWaypointChangeCallbacks;
  int _loops = 1;
  engine::LoopType _loopType = engine::LoopType::Restart;
  float _duration = 1;
  float _delay = 0;
  engine::Ease _ease = engine::Ease::Linear;
  bool _speedBased = false;
  bool _unscaledTime = false;
  engine::Ref<Finger> _finger;
  Bond _bond;

 private:
  friend class FingerTutorial;

  struct Playing : engine::Owner {
    engine::Tween tween;
  };
  /// A copy of a gesture is idle, since the callbacks of a playing point into the gesture that began it.
  struct OwnPlaying : std::optional<Playing> {
    OwnPlaying() = default;
    OwnPlaying(const OwnPlaying& /*other*/) : std::optional<Playing>() {}
    OwnPlaying& operator=(const OwnPlaying& /*other*/) {
      reset();
      return *this;
    }
  };

  void Update();

  OwnPlaying _playing;
};

/// The setters of every gesture. Each answers the gesture as its own type, so that they can be strung together.
template <class Self>
class Primitive : public TutorialPrimitiveBase {
 public:
  Self& OnStart(engine::Action callback) { return Append(_onStartCallbacks, std::move(callback)); }
  /// After the last loop, or when it is completed early.
  Self& OnComplete(engine::Action callback) { return Append(_onCompleteCallbacks, std::move(callback)); }
  /// Only a `DragNDrop` tells of a pause.
  Self& OnPause(engine::Action callback) { return Append(_onPauseCallbacks, std::move(callback)); }
  /// At the end of each loop.
  Self& OnStepComplete(engine::Action callback) { return Append(_onStepCompleteCallbacks, std::move(callback)); }
  Self& OnUpdate(engine::Action callback) { return Append(_onUpdateCallbacks, std::move(callback)); }
  Self& OnWayPointChange(engine::Action callback) { return Append(_onWaypointChangeCallbacks, std::move(callback)); }

  Self& SetDelay(float delay) { return Set(_delay, delay); }
  /// How often it plays in all, or `kEndless`.
  Self& SetLoops(int cycles, engine::LoopType type = engine::LoopType::Restart) {
    _loopType = type;
    return Set(_loops, cycles);
  }
  /// Takes the duration as units a second.
  Self& SetSpeedBase() { return Set(_speedBased, true); }
  Self& SetEase(engine::Ease ease) { return Set(_ease, ease); }
  /// Whether it is timed by the real clock.
  Self& SetUpdate(bool unscaledTime) { return Set(_unscaledTime, unscaledTime); }

 protected:
  template <class T>
  Self& Set(T& field, T value) {
    field = std::move(value);
    return static_cast<Self&>(*this);
  }

 private:
  Self& Append(Callbacks& list, engine::Action callback) {
    list.push_back(std::move(callback));
    return static_cast<Self&>(*this);
  }
};

}  // namespace QEL_Tutorials
