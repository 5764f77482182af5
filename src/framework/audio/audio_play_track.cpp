/*
 * Applies the track's settings to its sounds before they play; entering, staying in and leaving a
 * clip then start, fade and stop it.
 */
#include "framework/audio/audio_play_track.h"

#include "engine/animation/timeline.h"

namespace QEL::Audio {

using namespace engine;

void AudioPlayTrack::Describe(Fields& fields) {
  ClipTrack::Describe(fields);
  fields.Optional("group", _group);
  fields.Optional("allowDuplicate", _allowDuplicate);
  fields.Optional("mixerGroup", _mixerGroup);
}

void AudioPlayTrack::Validate(const Timeline& /*timeline*/) const {
  for (const AudioPlayAsset& clip : Clips()) clip.Validate();
}

void AudioPlayTrack::Prepare(Timeline& timeline) {
  // A timeline on real time runs on through a pause, and its sounds must do the same.
  const bool ignorePause = timeline.GetClock() == Clock::Real;
  for (AudioPlayAsset& clip : Clips()) {
    clip.Build().Group(_group).AllowDuplicate(_allowDuplicate).MixerGroup(_mixerGroup).IgnorePause(ignorePause);
  }
}

}  // namespace QEL::Audio
