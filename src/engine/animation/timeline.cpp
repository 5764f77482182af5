/*
 * Moves one clock forward and shows its time to a list of tracks. `Advance` drives playing, while
 * `Seek`, `Pause` and `Stop` show a moment outside it; they all meet in `Show`. `_underWay`
 * records that the tracks must be told when playing breaks off, and `_showings` lets an outer
 * `Show` notice that a track has called back into the timeline.
 */
#include "engine/animation/timeline.h"

#include "engine/core/global.h"
#include "engine/core/roster.h"

namespace engine {

void Timeline::Describe(Fields& fields) {
  fields.Required("tracks", _tracks);
  fields.Optional("length", _length);
  fields.Optional("playOnAwake", _playOnAwake);
  fields.Optional("loop", _loop);
  fields.Optional("clock", _clock);
  fields.Optional("onStopped", _onStopped);
  fields.Action("Play", this, &Timeline::Play);
  fields.Action("Pause", this, &Timeline::Pause);
  fields.Action("Stop", this, &Timeline::Stop);
  fields.Action("Seek", this, &Timeline::Seek);
}

void Timeline::Validate() const {
  for (const AnyTimelineTrack& each : _tracks) each.written.Blame([&] { each.track->Validate(*this); });
}

void Timeline::Awake() {
  Global<Roster<Timeline>>().Add(this);
  if (_playOnAwake) Play();
}

void Timeline::OnDisable() {
  // The exchange makes this happen once per stretch of playing, so switching off after a pause
  // shows nothing more.
  if (std::exchange(_underWay, false)) Show(CurrentTime(), false);
}

float Timeline::Length() const {
  float length = 0;
  for (const AnyTimelineTrack& each : _tracks) length = std::max(length, each.track->Length());
  return _length.value_or(length);
}

void Timeline::Prepare() {
  if (_state != State::Stopped) return;
  // Leaves Stopped before the tracks are prepared, so a nested call does not prepare them again.
  _state = State::Paused;
  for (const AnyTimelineTrack& each : _tracks) Guarded("A timeline's track", [&] { each.track->Prepare(*this); });
}

void Timeline::Play() {
  Prepare();
  _state = State::Playing;
}

void Timeline::Pause() {
  if (_state != State::Playing) return;
  _state = State::Paused;
  OnDisable();
}

void Timeline::Stop() {
  if (std::exchange(_state, State::Stopped) == State::Stopped) return;
  // Comes before the rewind, so the tracks are left at the time they had reached.
  OnDisable();
  _time = 0;
  // A listener that rewinds it and stops it again is not told of that stop, or it would be told for ever.
  if (std::exchange(_tellingOfStop, true)) return;
  _onStopped.Raise();
  _tellingOfStop = false;
}

void Timeline::Seek(float seconds) {
  Prepare();
  // The inner maximum keeps the upper bound from falling below 0, which `std::clamp` does not
  // allow.
  _time = std::clamp(seconds, 0.f, std::max(Length(), 0.f));
  _underWay = false;
  Show(std::nullopt, false);
}

void Timeline::Advance() {
  if (_state != State::Playing) return;
  // The first frame shows the starting time itself, with no previous time, before moving on.
  if (!std::exchange(_underWay, true) && !Show(std::nullopt, true)) return;

  const float previous = CurrentTime();
  const double length = Length();
  // With length 2, time 1.9 and a step of 0.3 this gives 2; when looping, the surplus 0.2 is
  // dropped and the next frame shows 0.
  _time = std::min(_time + Time::Delta(_clock), length);
  if (!Show(previous, true) || _time < length) return;
  if (!_loop) return Stop();
  _time = 0;
  _underWay = false;
}

bool Timeline::Show(std::optional<float> previous, bool playing) {
  const int showing = ++_showings;
  const TimelineMoment moment{CurrentTime(), previous, playing};
  for (const AnyTimelineTrack& each : _tracks) {
    Guarded("A timeline's track", [&] { each.track->Show(*this, moment); });
    // A nested `Show` has raised the counter, so the remaining tracks must not be shown this
    // outdated moment.
    if (showing != _showings) return false;
  }
  return true;
}

}  // namespace engine
