#pragma once

#include <optional>
#include <vector>

#include "engine/animation/timeline_track.h"
#include "engine/scene/action_list.h"

namespace engine {

/// Plays a cut-scene: tracks that move objects, start animations, show things, call actions and play sounds, all on one
/// clock. It is paused while it is switched off or inactive.
class Timeline final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// From where it stands; after a stop, that is the beginning.
  void Play();
  void Pause();
  /// Leaves things as they are, goes back to time 0, and raises `OnStopped`.
  void Stop();
  /// Shows that time at once. The signals on the way are left out.
  void Seek(float seconds);

  bool IsPlaying() const { return _state == State::Playing; }
  float CurrentTime() const { return static_cast<float>(_time); }
  /// The `length` given, or else when its last track ends.
  float Length() const;
  Clock GetClock() const { return _clock; }
  /// Raised when it has reached its end or was stopped, but not when it ends with its scene.
  ActionList<>& OnStopped() { return _onStopped; }

  /// For the engine.
  void Advance();

 private:
  enum class State { Stopped, Paused, Playing };

  void Validate() const override;
  void Awake() override;
  void OnDisable() override;

  void Prepare();
  /// Answers false when one of the tracks has meanwhile paused, stopped or moved the timeline.
  bool Show(std::optional<float> previous, bool playing);

  std::vector<AnyTimelineTrack> _tracks;
  std::optional<float> _length;
  bool _playOnAwake = true;
  bool _loop = false;
  Clock _clock = Clock::Game;
  ActionList<> _onStopped;

  State _state = State::Stopped;
  double _time = 0;
  bool _underWay = false;  ///< its tracks have been shown its time while it played
  bool _tellingOfStop = false;
  int _showings = 0;
};

}  // namespace engine
