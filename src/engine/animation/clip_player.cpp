/*
 * Moves clips along on tracks, reports what they pass and blends them into a pose. `Set` and `Add`
 * put entries on a track; `Advance` reports, moves times and fades, drops entries that are fully
 * covered, and starts the next in the queue. `Apply` samples the clips at the times reached and
 * changes nothing in the player. The last of a track's playing entries is the current one, and a
 * queue exists only behind something that plays.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kMostTracks = 8;
/// A clip that is replaced every frame would otherwise pile up fading ones.
constexpr size_t kMostMixed = 4;

}  // namespace

void TrackEntry::SetTrackTime(float seconds) {
  _time = seconds;
  _fresh = true;
  ++_player._version;
}

float TrackEntry::ClipTime() const {
  const double length = Length();
  // Looping, 2.5 seconds of a 1 second clip is 0.5, and -0.25 is 0.75, since `floor` rounds down.
  // `IsLooping` is false for a length of 0, so nothing is divided by that. Other clips hold their
  // last moment.
  return static_cast<float>(IsLooping() ? _time - std::floor(_time / length) * length : std::clamp(_time, 0.0, length));
}

void TrackEntry::SetMixDuration(float seconds) {
  _mix = seconds;
  ++_player._version;
}

Wait operator co_await(Ref<TrackEntry> entry) {
  return Until([entry] { return !entry || entry->IsComplete(); });
}

ClipPlayer::Track& ClipPlayer::TrackAt(int index) {
  if (index < 0 || index >= kMostTracks) throw std::out_of_range(fmt::format("there is no track {}", index));
  if (index >= std::ssize(_tracks)) _tracks.resize(index + 1);
  ++_version;
  return _tracks[index];
}

Ref<TrackEntry> ClipPlayer::Set(int index, Asset<Clip> clip, bool loop, float mix) {
  Track& track = TrackAt(index);
  track.queue.clear();
  Start(track, std::make_unique<TrackEntry>(*this, std::move(clip), loop, mix));
  return track.playing.back().get();
}

Ref<TrackEntry> ClipPlayer::Add(int index, Asset<Clip> clip, bool loop, float mix, float delay) {
  // A queue needs something to wait behind, so an idle track first gets the empty animation, at
  // full weight because its mix is 0.
  if (!Current(index)) Set(index, nullptr, false, 0);
  if (const auto current = Current(index); !current->_clip && current->Weight() == 1 && TrackAt(index).queue.empty()) {
    if (delay <= 0) return Set(index, std::move(clip), loop, mix);
    // The delay counts from now, not from when the empty animation began.
    current->_time = 0;
  }
  auto& entry = TrackAt(index).queue.emplace_back(std::make_unique<TrackEntry>(*this, std::move(clip), loop, mix));
  entry->_delay = delay;
  return entry.get();
}

void ClipPlayer::Start(Track& track, std::unique_ptr<TrackEntry> entry) {
  auto& playing = track.playing;
  // One that never came to be seen leaves no trace.
  if (!playing.empty() && playing.back()->_mixed == 0 && playing.back()->_fresh) playing.pop_back();
  if (playing.size() == kMostMixed) playing.erase(playing.begin());
  playing.push_back(std::move(entry));
}

void ClipPlayer::Clear(int index) {
  Track& track = TrackAt(index);
  track.playing.clear();
  track.queue.clear();
}

void ClipPlayer::ClearAll() {
  _tracks.clear();
  ++_version;
}

void ClipPlayer::Replace(const Asset<Clip>& old, const Asset<Clip>& clip) {
  for (const Track& track : _tracks) {
    for (const auto& entry : track.playing) {
      if (entry->_clip == old) entry->_clip = clip;
    }
  }
  ++_version;
}

Ref<TrackEntry> ClipPlayer::Current(int index) const {
  if (index < 0 || index >= std::ssize(_tracks) || _tracks[index].playing.empty()) return nullptr;
  return _tracks[index].playing.back().get();
}

std::vector<ClipNotice> ClipPlayer::Advance(float seconds) {
  std::vector<ClipNotice> notices;
  if (seconds == 0) return notices;
  for (Track& track : _tracks) {
    if (track.playing.empty()) continue;
    Advance(track, seconds, notices);
    ++_version;
  }
  return notices;
}

void ClipPlayer::Advance(Track& track, float seconds, std::vector<ClipNotice>& notices) {
  TrackEntry& current = *track.playing.back();
  const double until = current._time + seconds * current._timeScale;
  const double handOver = track.queue.empty() ? kInfinity : HandOverTime(current, *track.queue.front());
  // `Report` starts from the entry's `_time`, so it must come before the times move. A hand-over
  // that is already past is raised to the present, which reports nothing.
  Report(current, std::min(until, std::max(handOver, current._time)), notices);
  // Going 0.25 on from 0.9 in a 1 second clip leaves 0.15 for the next one. A delay that ran out
  // long ago leaves the whole step and no more. Going backwards, or with an empty queue, this is
  // negative and nothing starts.
  const double leftOver = std::min<double>(until - handOver, seconds);

  for (const auto& entry : track.playing) {
    entry->_time += seconds * entry->_timeScale;
    // The fade ignores the time scale, and runs forward even when time goes back.
    entry->_mixed += std::abs(seconds);
  }
  while (track.playing.size() > 1 && track.playing[1]->Weight() == 1) track.playing.erase(track.playing.begin());
  if (current.Weight() == 1) track.playing.erase(track.playing.begin(), track.playing.end() - 1);

  if (leftOver < 0) return;
  Start(track, std::move(track.queue.front()));
  track.queue.pop_front();
  TrackEntry& next = *track.playing.back();
  Report(next, next._time + leftOver, notices);
  next._time += leftOver;
}

double ClipPlayer::HandOverTime(const TrackEntry& current, const TrackEntry& next) {
  if (next._delay > 0) return next._delay;
  if (!current._clip) return current._mix;
  const double length = current.Length();
  // A 1 second loop at 2.5 hands over at 3. A clip played once may be past its length already;
  // then the next one starts in this very step.
  return current.IsLooping() ? (std::floor(current._time / length) + 1) * length : length;
}

void ClipPlayer::Report(TrackEntry& entry, double until, std::vector<ClipNotice>& notices) {
  const double from = entry._time;
  if (until <= from) return;
  const bool fresh = std::exchange(entry._fresh, false);
  if (!entry._clip) {
    entry._completed = until >= entry._mix;
    return;
  }

  const double length = entry.Length();
  // The start counts only while fresh but the end does either way, so an event where two steps
  // meet is reported once.
  const auto passes = [&](double time) { return (time > from || (fresh && time == from)) && time <= until; };
  for (double loop = entry.IsLooping() ? std::floor(from / length) : 0; loop * length <= until; ++loop) {
    for (const ClipEvent& event : entry._clip->events) {
      if (passes(loop * length + event.time)) notices.push_back({ClipNotice::Kind::Event, event.name});
    }
    if (passes((loop + 1) * length) || (fresh && !entry.IsLooping() && from > length)) {
      entry._completed = true;
      notices.push_back({ClipNotice::Kind::Completion, entry._clip->name});
    }
    // A clip of no length would otherwise never leave the loop.
    if (!entry.IsLooping()) break;
  }
}

void ClipPlayer::Apply(std::vector<PoseValue>& pose, const Placing& placing) const {
  for (const Track& track : _tracks) {
    if (track.playing.empty()) continue;
    const TrackEntry& current = *track.playing.back();
    // With nothing before it, a clip on the first track has only the setup pose to mix from, which nobody has seen.
    const bool alone = track.playing.size() == 1 && &track == &_tracks.front();
    alone || current.Weight() == 1 ? Apply(current, pose, placing) : Mix(track, pose, placing);
  }
}

void ClipPlayer::Apply(const TrackEntry& entry, std::vector<PoseValue>& pose, const Placing& placing) {
  if (!entry._clip) return;
  const Clip& clip = *entry._clip;
  const std::span<const int> places = placing(entry._clip);
  const float time = entry.ClipTime();
  for (size_t i = 0; i < places.size(); ++i) {
    if (places[i] != kNowhere) clip.Sample(clip.channels[i], time, pose[places[i]]);
  }
}

void ClipPlayer::Mix(const Track& track, std::vector<PoseValue>& pose, const Placing& placing) {
  // Each entry is laid over this, not over the mix so far, so what a clip does not key fades back
  // to what the lower tracks gave.
  const std::vector<PoseValue> below = pose;
  // Kept across the entries: an angle that only an older clip keys must also take the short way
  // when a newer one lets go of it.
  std::vector<int> angles;
  for (const auto& entry : track.playing) {
    std::vector<PoseValue> next = below;
    Apply(*entry, next, placing);

    const std::span<const int> places = entry->_clip ? placing(entry->_clip) : std::span<const int>();
    for (size_t i = 0; i < places.size(); ++i) {
      if (places[i] != kNowhere && entry->_clip->channels[i].property == Property::Rotation)
        angles.push_back(places[i]);
    }
    // After a somersault, the way back to standing is the short one.
    for (const int i : angles) pose[i].number = next[i].number - DeltaAngle(pose[i].number, next[i].number);

    const bool oldest = entry == track.playing.front() && track.playing.size() > 1;
    // The oldest is the ground for the rest: 10, with a newer 20 at weight 0.25, gives 12.5. An
    // entry that plays alone fades in over the lower tracks by its own weight.
    const float weight = oldest ? 1 : entry->Weight();
    for (size_t i = 0; i < pose.size(); ++i) {
      // A step cannot be blended, so the newer entry's holds from the start of its fade.
      pose[i] = {LerpUnclamped(pose[i].number, next[i].number, weight), next[i].step};
    }
  }
}

void StartTime::ApplyTo(TrackEntry& entry) const {
  entry.SetTrackTime(random ? Random().Range(0.f, entry.Length()) : seconds);
}

void Codec<StartTime>::Read(const Data& data, StartTime& start) {
  start = data.Text() == "random" ? StartTime{.random = true} : StartTime{.seconds = data.As<float>()};
}

}  // namespace engine
