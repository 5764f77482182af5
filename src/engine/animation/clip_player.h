#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/content/resources.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace engine {

class ClipPlayer;

/// The seconds over which one clip takes over from another, unless content says otherwise.
inline constexpr float kDefaultMix = 0.15f;

/// One playing of a clip on a track. A reference to it goes empty once it has been replaced and has faded out.
class TrackEntry final : public Owner {
 public:
  TrackEntry(ClipPlayer& player, Asset<Clip> clip, bool loop, float mix)
      : _player(player), _clip(std::move(clip)), _loop(loop), _mix(mix) {}

  /// The clip's name; empty for the empty animation.
  std::string_view Name() const { return _clip ? _clip->name : std::string_view(); }
  /// The seconds of one loop.
  float Length() const { return _clip ? _clip->Length() : 0; }
  bool IsLooping() const { return _loop && Length() > 0; }
  /// Whether it has reached its end at least once.
  bool IsComplete() const { return _completed; }

  /// The seconds played, over all loops. The events before a time that is set are left out.
  float TrackTime() const { return static_cast<float>(_time); }
  void SetTrackTime(float seconds);
  /// The place in the clip, 0 to its length.
  float ClipTime() const;
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  /// The seconds over which it takes over from what played before.
  void SetMixDuration(float seconds);

 private:
  friend class ClipPlayer;

  float Weight() const { return _mixed < _mix ? _mixed / _mix : 1; }

  ClipPlayer& _player;
  Asset<Clip> _clip;
  bool _loop;
  float _mix;
  float _mixed = 0;
  float _delay = 0;
  float _timeScale = 1;
  double _time = 0;
  bool _fresh = true;  ///< an event at exactly its time is still to come
  bool _completed = false;
};

/// Until the clip has reached its end, or something else has taken its place: `co_await hero->SetAnimation(…)`.
Wait operator co_await(Ref<TrackEntry> entry);

/// Something that happened while clips played.
struct ClipNotice {
  enum class Kind { Event, Completion };

  Kind kind;
  std::string name;  ///< the event's, or the completed clip's
};

/// Keeps the time of clips on tracks, each of which plays over those below it. Advancing is cheap: no key is looked
/// at until a pose is asked for.
class ClipPlayer {
 public:
  /// For each of a clip's channels, its place in the pose, or `kNowhere`.
  using Placing = std::function<std::span<const int>(const Asset<Clip>&)>;
  static constexpr int kNowhere = -1;

  ClipPlayer() = default;
  ClipPlayer(const ClipPlayer&) = delete;
  ClipPlayer& operator=(const ClipPlayer&) = delete;

  /// Plays the clip at once, and drops the track's queue. No clip is the empty animation, which lets go of the pose.
  Ref<TrackEntry> Set(int track, Asset<Clip> clip, bool loop, float mix);
  /// Plays it when the last one on the track next reaches its end, or with a delay, when that has played so long.
  Ref<TrackEntry> Add(int track, Asset<Clip> clip, bool loop, float mix, float delay);
  void Clear(int track);
  void ClearAll();
  /// Swaps a clip, wherever it plays, for another version of it.
  void Replace(const Asset<Clip>& old, const Asset<Clip>& clip);
  Ref<TrackEntry> Current(int track) const;

  /// Moves on, and answers what happened on the way. A clip that is fading out reports nothing.
  std::vector<ClipNotice> Advance(float seconds);
  /// Lays the tracks over the pose.
  void Apply(std::vector<PoseValue>& pose, const Placing& placing) const;
  /// Changes whenever the pose may have.
  uint64_t Version() const { return _version; }

 private:
  friend class TrackEntry;

  struct Track {
    std::vector<std::unique_ptr<TrackEntry>> playing;  ///< the current one last, after those that it fades out
    std::deque<std::unique_ptr<TrackEntry>> queue;
  };

  Track& TrackAt(int index);
  static void Start(Track& track, std::unique_ptr<TrackEntry> entry);
  static void Advance(Track& track, float seconds, std::vector<ClipNotice>& notices);
  static void Report(TrackEntry& entry, double until, std::vector<ClipNotice>& notices);
  static double HandOverTime(const TrackEntry& current, const TrackEntry& next);
  static void Apply(const TrackEntry& entry, std::vector<PoseValue>& pose, const Placing& placing);
  static void Mix(const Track& track, std::vector<PoseValue>& pose, const Placing& placing);

  std::deque<Track> _tracks;
  uint64_t _version = 1;
};

/// Where a first clip starts. As a field it is seconds, or `random`, so that a row of things does not move in step.
struct StartTime {
  float seconds = 0;
  bool random = false;

  void ApplyTo(TrackEntry& entry) const;
};

template <>
struct Codec<StartTime> {
  static void Read(const Data& data, StartTime& start);
};

}  // namespace engine
