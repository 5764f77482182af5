/*
 * Defines four kinds of track and registers them under the names used in content. Each gets its
 * moments from the timeline through `Show` and keeps what it needs between them. Object and
 * activation tracks work out their result from the time alone, so a seek needs no special care.
 * Animation and signal tracks also look at `previous`, because starting a clip or raising an
 * action depends on how the time was reached.
 */
#include "engine/animation/timeline_tracks.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/registry.h"

namespace engine {
namespace {

/// Keys an object's pose, colour and fields over the whole timeline.
class ObjectTrack final : public TimelineTrack {
 public:
  void Describe(Fields& fields) override {
    fields.Required("object", _object);
    fields.Required("keys", _keys);
  }

  // Binds a temporary poser, as the track's own one is bound at the first `Show`.
  void Validate(const Timeline&) const override { ObjectPoser().Bind(*_object, _keys.clip); }
  float Length() const override { return _keys.clip->Length(); }

  void Show(Timeline&, const TimelineMoment& moment) override {
    if (!_object) return;
    // An empty player means that nothing is bound yet, so binding happens once and later moments
    // just set the time.
    if (!_player.Current(0)) {
      _poser.Bind(*_object, _keys.clip);
      _player.Set(0, _keys.clip, false, 0);
    }
    _player.Current(0)->SetTrackTime(moment.time);
    _poser.Show(*_object, _player);
  }

 private:
  Ref<Object> _object;
  OwnChannels _keys;
  ClipPlayer _player;
  ObjectPoser _poser;
};

/// Starts clips on an object's skeleton, or states of its animator. Each plays until the next.
class AnimationTrack final : public TimelineTrack {
 public:
  void Describe(Fields& fields) override {
    fields.Required("object", _object);
    fields.Required("play", _cues);
    fields.Optional("track", _track);
  }

  void Validate(const Timeline&) const override {
    if (!Driver() && !Body()) throw std::runtime_error("'" + _object->Name() + "' has no animator and no skeleton");
    for (const auto& [time, name] : _cues) {
      // The animator takes precedence when the object has both. `kNone` names no clip, so it is
      // not looked up.
      if (name != kNone) Driver() ? Driver()->RequireStates({name}, _track) : Body()->RequireClips({name});
    }
  }

  float Length() const override {
    if (_cues.empty()) return 0;
    // The map is sorted by time, so this is the last cue: one at 3 with a clip of 1.5 gives 4.5.
    // Longer clips of earlier cues do not count.
    const auto& [time, name] = *_cues.rbegin();
    if (Driver()) return time + (Driver()->HasClip(name) ? Driver()->ClipLength(name) : 0);
    return time + (Body() && name != kNone ? Body()->ClipLength(name) : 0);
  }

  void Show(Timeline& timeline, const TimelineMoment& moment) override {
    // Finds the first cue after this time, so the one before it is current: with cues at 0 and 2,
    // time 2.5 picks 2. Before the first cue nothing is started.
    const auto next = _cues.upper_bound(moment.time);
    if (next == _cues.begin() || !_object) return;
    const auto& [start, name] = *std::prev(next);
    const bool isNew = std::exchange(_started, start) != start;
    // A cue reached by playing starts at its beginning and is mixed in. Without a previous time it
    // is started again, even if unchanged, at the place it would have reached: cue 2 at time 2.5
    // starts 0.5 in, unmixed.
    if (isNew || !moment.previous) Start(name, moment.previous ? 0 : moment.time - start, moment.previous.has_value());
    // After the end, the last one plays on, so that nobody freezes.
    if (_entry) _entry->SetTimeScale(moment.playing || moment.time >= timeline.Length() ? _speed : 0);
  }

 private:
  Ref<Animator> Driver() const { return _object ? _object->Get<Animator>() : nullptr; }
  Ref<SkeletonAnimation> Body() const { return _object ? _object->Get<SkeletonAnimation>() : nullptr; }

  void Start(const std::string& name, float from, bool mixed) {
    if (Driver()) {
      _entry = Driver()->Play(name, _track, 0);
    } else if (name == kNone) {
      _entry = Body()->SetEmptyAnimation(_track);
    } else {
      _entry = Body()->SetAnimation(_track, name, Body()->Clips().Get(name)->loop);
    }
    // Remembered here because `Show` sets the entry's time scale to 0 while the timeline is held.
    _speed = _entry->TimeScale();
    // Track time runs at the entry's speed, so 0.5 seconds at speed 2 are 1 second of the clip.
    _entry->SetTrackTime(from * _speed);
    _entry->SetMixDuration(mixed ? kDefaultMix : 0);
  }

  Ref<Object> _object;
  std::map<float, std::string> _cues;
  int _track = 0;
  std::optional<float> _started;
  Ref<TrackEntry> _entry;
  float _speed = 1;
};

/// Keeps an object active during its clips, and inactive outside them.
class ActivationTrack final : public TimelineTrack {
 public:
  void Describe(Fields& fields) override {
    fields.Required("object", _object);
    fields.Required("clips", _clips);
  }

  // The empty case is answered first, since `std::ranges::max` needs at least one element.
  float Length() const override { return _clips.empty() ? 0 : std::ranges::max(_clips, {}, &TimelineClip::End).End(); }

  void Show(Timeline& timeline, const TimelineMoment& moment) override {
    // One that lasts to the end stays, so that the last picture holds.
    const auto covers = [&](const TimelineClip& clip) {
      // With length 5, a clip from 3 to 5 still covers time 5, while one from 1 to 3 ends at 3.
      return moment.time >= clip.at && (moment.time < clip.End() || clip.End() >= timeline.Length());
    };
    if (_object) _object->SetActive(std::ranges::any_of(_clips, covers));
  }

 private:
  Ref<Object> _object;
  std::vector<TimelineClip> _clips;
};

/// Calls actions as it passes their times.
class SignalTrack final : public TimelineTrack {
 public:
  void Describe(Fields& fields) override { fields.Required("at", _signals); }
  // Forgets the last moment, so that playing from the start again raises a signal at 0.
  void Prepare(Timeline&) override { _last.reset(); }
  float Length() const override { return _signals.empty() ? 0 : _signals.rbegin()->first; }

  void Show(Timeline& timeline, const TimelineMoment& moment) override {
    if (!moment.playing) return;
    // Going on after a pause does not repeat a signal at the very moment where it stood.
    const bool landed = std::exchange(_last, moment.time) != moment.time && !moment.previous;
    for (const auto& [time, actions] : _signals) {
      // The earlier end is left out and the later one included, so a signal at 2 is raised by the
      // step from 1.9 to 2 and not again by the step from 2 to 2.1.
      const bool passed = moment.previous && time > *moment.previous && time <= moment.time;
      // An action may seek or stop the timeline; once its time differs, the remaining signals of
      // this moment are skipped.
      if (timeline.CurrentTime() == moment.time && (passed || (landed && time == moment.time))) actions.Raise();
    }
  }

 private:
  std::map<float, ActionList<>> _signals;
  std::optional<float> _last;
};

}  // namespace

void RegisterTimelineTracks(Registry& registry) {
  registry.Add(TimelineTrackType::Of<ObjectTrack>("Object"));
  registry.Add(TimelineTrackType::Of<AnimationTrack>("Animation"));
  registry.Add(TimelineTrackType::Of<ActivationTrack>("Activation"));
  registry.Add(TimelineTrackType::Of<SignalTrack>("Signal"));
}

}  // namespace engine
