/*
 * Gathers the settings of a sound request and turns them into a playing sound. Until the sound
 * plays, the setters write to `_settings`; while it plays, volume, pitch, loops, mixer group and
 * callbacks go to `_playingSound`, and settings such as the group or the intervals are refused.
 * `Start` goes through `Launch`, which settles in turn whether there is a clip, whether playing is
 * allowed and whether a duplicate can be taken over, before it asks the group for a stream. The
 * stream reads the settings at that moment, so later changes have to go through the handle.
 */
#include "framework/audio/audio_handler.h"

#include <cmath>

#include "engine/device/device.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/debug.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"

namespace QEL::Audio {

using namespace engine;

namespace {

/// A lower pitch counts as standing still.
constexpr float kLeastPitch = 0.001f;
/// The game seconds after which a refused sound counts as stopped.
constexpr float kRefusalDelay = 1;

}  // namespace

// The sign is ignored: a clip of 3 seconds lasts 2 at a pitch of 1.5 and of -1.5 alike. The
// threshold keeps the division away from zero.
float LengthAtPitch(const SoundClip& clip, float pitch) {
  return std::abs(pitch) < kLeastPitch ? clip.Length() : clip.Length() / std::abs(pitch);
}

/// Shared by the copies of a request, so that starting any of them will do.
struct AudioHandler::Reminder {
  std::source_location where;
  bool due = true;

  // Runs when the last copy of the request is gone, and stays silent once any copy has cleared
  // `due`.
  ~Reminder() {
    if (!due) return;
    Debug::Warning(QELDebug::Audio, "Sound won't be played because you did not call Start()\n{}:{}", where.file_name(),
                   where.line());
  }
};

AudioHandler::AudioHandler(SoundClips clips, std::source_location where) {
  // Left null in other builds and for empty requests, so `_reminder` has to be tested before use.
  if (!clips.empty() && Device::IsDevelopmentBuild()) _reminder = std::make_shared<Reminder>(where);
  _settings.audio_clips = std::move(clips);
}

bool AudioHandler::CanChange(std::string_view label) const {
  if (IsSoundStarted()) Debug::Error(QELDebug::Audio, "Can't be changed {} after start", label);
  return !IsSoundStarted();
}

AudioHandler& AudioHandler::Group(int index) {
  if (CanChange("Group")) _settings.stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (CanChange("AllowDuplicate")) _settings.duplicates_allowed = allow;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (CanChange("Ignore Pause")) _settings.ignore_pause = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
  if (CanChange("Intervals")) _settings.intervals = std::move(intervals);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& intervals) {
  if (intervals.empty() || !CanChange("Intervals")) return *this;
  std::vector<float>& own = _settings.intervals;
  // Without intervals of its own it starts from zeros and so takes all the given ones. Otherwise
  // its count stays: {1, 2} plus {0.5, 0.5, 0.5} becomes {1.5, 2.5}, and the third is dropped.
  if (own.empty()) own.resize(intervals.size());
  for (size_t i = 0; i < std::min(own.size(), intervals.size()); ++i) own[i] += intervals[i];
  return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
  if (CanChange("StartTime")) _settings.start_time = seconds;
  return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
  if (IsSoundStarted()) {
    _playingSound.Volume(volume);
  } else {
    _settings.volume = volume < 0 ? 1 : volume;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
  if (IsSoundStarted()) {
    _playingSound.Pitch(pitch);
  } else {
    _settings.pitch = pitch;
  }
  return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions) {
  if (IsSoundStarted()) {
    _playingSound.Loops(repetitions);
  } else {
    // Both fields are kept in step because a single clip loops by `loop` on its source, while a
    // sequence counts `repeats`.
    _settings.loop = repetitions < 0;
    _settings.repeats = repetitions;
  }
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(Asset<engine::MixerGroup> group) {
  if (IsSoundStarted()) {
    _playingSound.MixerGroup(std::move(group));
  } else {
    _settings.mixer_group = std::move(group);
  }
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action callback) {
  if (IsSoundStarted()) {
    _playingSound.OnComplete(std::move(callback));
  } else if (callback) {
    _settings.complete_action.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::OnStop(Action callback) {
  if (IsSoundStarted()) {
    _playingSound.OnStop(std::move(callback));
  } else if (callback) {
    _settings.stop_action.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
  // Not refused during play, but the flag is read when a single clip begins, so a change made
  // later counts from the next start.
  _settings.managed_call_stop = false;
  return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
  if (_reminder) _reminder->due = false;
  return *this;
}

// Clears the reminder first, so that even a start that ends with an empty handle counts as
// started. The handle is kept because the setters look at it to decide where a change goes.
PlayingSound AudioHandler::Start(Ref<AudioSource> source) {
  DisableWarning();
  _playingSound = Launch(source);
  return _playingSound;
}

PlayingSound AudioHandler::Launch(Ref<AudioSource> source) {
  const SoundClips& clips = _settings.audio_clips;
  // The callbacks wait for the next frame, so the caller has its empty handle before they run.
  if (clips.empty()) {
    for (const Action& action : _settings.complete_action) NextFrameCall::Add(action);
    for (const Action& action : _settings.stop_action) NextFrameCall::Add(action);
    return PlayingSound::Empty;
  }
  if (!AudioControllerBase::IsValidPlay()) {
    // A refusal runs the stop callbacks after `kRefusalDelay` and leaves the completion callbacks
    // uncalled.
    for (const Action& action : _settings.stop_action) {
      if (action) DelayedCallHandler::Invoke(action, kRefusalDelay);
    }
    return PlayingSound::Empty;
  }

  AudioStreamContainer& group = AudioControllerBase::GetGroup(_settings.stream_group_id);
  // The match is by the first clip's name within this group; the same clip in another group
  // doesn't count. It comes before `OnPrepareNewSound`, so a takeover doesn't announce a new sound
  // to the group.
  if (!_settings.duplicates_allowed && clips.front()) {
    if (const PlayingSound duplicate = group.GetPlaying(clips.front()->Name())) {
      TakeOver(duplicate);
      return duplicate;
    }
  }

  group.OnPrepareNewSound();
  // A negative repeat count passes this test too: one clip that loops for ever is left to the
  // source's own looping. Three repeats, or one interval, make even a single clip a sequence.
  const bool firstOnly = clips.size() == 1 && _settings.repeats <= 1 && _settings.intervals.empty();
  const PlayingSound sound = (source ? group.BindStream(source) : group.GetEmpty())->Play(*this, firstOnly);
  // The stream has copied these by now. When this request starts another sound, they are not
  // called again unless they are added anew; the stop callbacks stay.
  _settings.complete_action.clear();
  return sound;
}

// Adds this request's callbacks to those the running sound already has, but replaces its volume,
// pitch and mixer group.
void AudioHandler::TakeOver(const PlayingSound& duplicate) const {
  for (const Action& action : _settings.complete_action) duplicate.OnComplete(action);
  for (const Action& action : _settings.stop_action) duplicate.OnStop(action);
  duplicate.Volume(_settings.volume).Pitch(_settings.pitch).MixerGroup(_settings.mixer_group);
  // A sequence can take a new number of passes while it runs. A single clip can just loop or not,
  // so a count such as 3 reaches it as no loop.
  if (duplicate.IsSequence()) {
    duplicate.Loops(_settings.repeats);
  } else {
    duplicate.Loop(_settings.loop);
  }
}

PlayingSound AudioHandler::StartPhrase(Callback<bool> talking) {
  DisableWarning();
  // The group may not change during play, and asking for it would log an error.
  if (!IsSoundStarted()) LikeVoice();
  if (AudioControllerBase::GetGroup(_settings.stream_group_id).IsMuted()) return PlayingSound::Empty;
  if (talking) {
    talking(true);
    // Read before `talking` is moved into the callback below.
    const auto owner = talking.GetOwner();
    OnComplete({owner, [talking = std::move(talking)] { talking(false); }});
  }
  return Playing();
}

AudioHandler::operator float() { return IsSoundStarted() ? _playingSound.TimeLeft() : Start().Length(); }

// Two clips of 2 and 3 seconds at pitch 1, with intervals 0 and 0.5, give 5.5 seconds plus two
// frames, on top of `kNoSoundSeconds`. A null clip adds its interval but no length.
float AudioHandler::CalculateFullLength() const {
  float length = PlayingSound::kNoSoundSeconds;
  for (size_t i = 0; i < _settings.audio_clips.size(); ++i) {
    if (i < _settings.intervals.size()) length += _settings.intervals[i];
    // The end of each clip is noticed up to a frame late.
    if (const auto& clip = _settings.audio_clips[i]) length += LengthAtPitch(*clip, _settings.pitch) + Time::Delta();
  }
  return length;
}

}  // namespace QEL::Audio
