#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Timeline;

/// Where a timeline stands.
struct TimelineMoment {
  float time = 0;
  /// The time from which it came here by playing. After a start, a seek or a loop's end there is none.
  std::optional<float> previous;
  /// False when it has just been paused or stopped, and after a seek while it is not playing.
  bool playing = false;
};

/// One strand of a timeline. A new kind is a class and a `TimelineTrackType` in the registry.
class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;
  virtual void Describe(Fields& fields) = 0;
  /// After loading. Throw to refuse the content.
  virtual void Validate(const Timeline& /*timeline*/) const {}
  /// Before each playing from a stop, and before its length is taken.
  virtual void Prepare(Timeline& /*timeline*/) {}
  /// When the last thing on it ends.
  virtual float Length() const = 0;
  virtual void Show(Timeline& timeline, const TimelineMoment& moment) = 0;
};

/// A registry entry that makes a kind of track known to content: `registry.Add(TimelineTrackType::Of<T>("Sound"))`.
struct TimelineTrackType {
  std::string name;
  std::unique_ptr<TimelineTrack> (*make)() = nullptr;

  template <class T>
  static TimelineTrackType Of(std::string name) {
    return {std::move(name), []() -> std::unique_ptr<TimelineTrack> { return std::make_unique<T>(); }};
  }
};

/// A stretch of time on a track. A kind of track adds what is played there.
struct TimelineClip {
  float at = 0;
  float length = 0;
  float offset = 0;  ///< how far into its content it begins
  float speed = 1;
  float fadeIn = 0;
  float fadeOut = 0;

  void Describe(Fields& fields);
  float End() const { return at + length; }
  /// The place in its content at a time of the timeline.
  float ContentTime(float time) const { return offset + (time - at) * speed; }
};

/// A track of clips, derived from `TimelineClip`, that are entered and left while the timeline plays. A pause, a stop
/// and a seek leave them too. Where two overlap, one fades out as the other fades in.
template <class Item>
class ClipTrack : public TimelineTrack {
 public:
  /// Declares `clips`.
  void Describe(Fields& fields) override { fields.Required("clips", _clips); }

  float Length() const override {
    float length = 0;
    for (const Item& clip : _clips) length = std::max(length, clip.End());
    return length;
  }

  void Show(Timeline& /*timeline*/, const TimelineMoment& moment) override {
    _inside.resize(_clips.size());
    for (size_t i = 0; i < _clips.size(); ++i) {
      Item& clip = _clips[i];
      const bool inside = moment.playing && moment.time >= clip.at && moment.time < clip.End();
      if (_inside[i] && (!inside || !moment.previous)) {
        _inside[i] = false;
        Leave(clip);
      }
      if (inside && !_inside[i]) {
        _inside[i] = true;
        Enter(clip, clip.ContentTime(moment.time));
      }
      if (inside) Stay(clip, WeightOf(clip, moment.time));
    }
  }

 protected:
  std::vector<Item>& Clips() { return _clips; }
  const std::vector<Item>& Clips() const { return _clips; }

 private:
  virtual void Enter(Item& clip, float contentTime) = 0;
  /// Each frame, with how far it has faded in, 0 to 1.
  virtual void Stay(Item& /*clip*/, float /*weight*/) {}
  virtual void Leave(Item& clip) = 0;

  float WeightOf(const Item& clip, float time) const {
    float in = clip.fadeIn;
    float out = clip.fadeOut;
    for (const Item& other : _clips) {
      if (other.at < clip.at && other.End() < clip.End()) in = std::max(in, other.End() - clip.at);
      if (other.at > clip.at && other.End() > clip.End()) out = std::max(out, clip.End() - other.at);
    }
    return (in > 0 ? Clamp01((time - clip.at) / in) : 1) * (out > 0 ? Clamp01((clip.End() - time) / out) : 1);
  }

  std::vector<Item> _clips;
  std::vector<bool> _inside;
};

/// A track of any kind as a field: `KIND: {its fields}`.
struct AnyTimelineTrack {
  TimelineTrackType type;
  std::unique_ptr<TimelineTrack> track;
  Data written;
};

template <>
struct Codec<AnyTimelineTrack> {
  static void Read(const Data& data, AnyTimelineTrack& any);
  static void Copy(const AnyTimelineTrack& from, AnyTimelineTrack& to, const Counterparts& counterparts);
};

}  // namespace engine
