/*
 * Prepares and plays one sound of a timeline. `Build` comes first: it finds the sound, settles its
 * pitch and length and leaves a configured request in `_request`. `Play` starts that request and
 * keeps the handle in `_playing`, on which `Blend` and `Stop` then act.
 */
#include "framework/audio/audio_play_asset.h"

#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Audio {

using namespace engine;

namespace {

constexpr float kSlowestPitch = 0.85f;
constexpr float kFastestPitch = 1.15f;
/// A shorter standard duration counts as not recorded.
constexpr float kShortestLine = 0.1f;

}  // namespace

void AudioPlayAsset::Describe(Fields& fields) {
  fields.Optional("clipName", _clipName);
  fields.Optional("clip", _clip);
  fields.Optional("volume", _volume);
  fields.Optional("loop", _loop);
  fields.Optional("allow_stretching", _allowStretching);
  fields.Optional("standard_duration", _standardDuration);
  // The base's fields, but for `length`: that is worked out anew for each language unless it is given.
  fields.Optional("length", _givenLength);
  fields.Optional("at", at);
  fields.Optional("offset", offset);
  fields.Optional("speed", speed);
  fields.Optional("fadeIn", fadeIn);
  fields.Optional("fadeOut", fadeOut);
}

void AudioPlayAsset::Validate() const {
  if (_clip && !_clipName.empty()) throw std::runtime_error("a sound has a clip or a clipName, not both");
}

AudioHandler& AudioPlayAsset::Build() {
  const Asset<SoundClip> sound = _clipName.empty() ? _clip : LocalizationManager::GetSound(_clipName);
  // The request is still replaced, so that `Play` can't start a sound left from an earlier build.
  if (!sound) {
    length = _givenLength.value_or(0);
    return _request = AudioHandler();
  }
  // A directly given clip isn't looked up by language, so it keeps the plain `speed`.
  const float pitch = _allowStretching && !_clip ? StretchedPitch(*sound) : speed;
  // A clip of 10 seconds with an offset of 4 has a share of 0.6 left; at a pitch of 1.25 its
  // length is 8 * 0.6 = 4.8 seconds.
  const float shareLeft = sound->Length() > 0 ? Clamp01(1 - offset / sound->Length()) : 0;
  length = _givenLength.value_or(LengthAtPitch(*sound, pitch) * shareLeft);

  // The timeline decides when the sound ends.
  _request = AudioHandler({sound}).DisableWarning().DisableManagedStopCall();
  return _request.Volume(_volume).Loop(_loop).StartTime(offset).Pitch(pitch);
}

float AudioPlayAsset::StretchedPitch(const SoundClip& line) {
  const bool isStandard = LocalizationManager::GetLanguage() == QELSettings::Settings().audio_standard_lang;
  if (isStandard || _standardDuration < kShortestLine) {
    // Remembers the duration that builds in other languages are fitted to.
    _standardDuration = LengthAtPitch(line, speed);
    return speed;
  }
  // A line of 6 seconds against a standard 5 would need 1.2 and gets 1.15, so it still runs a
  // little over.
  return std::clamp(line.Length() / _standardDuration, kSlowestPitch, kFastestPitch);
}

void AudioPlayAsset::Play() {
  _playing = _request.Start();
  _playing.DisableWarnings();
}

void AudioPlayAsset::Blend(float weight) const {
  // The request keeps the full volume while the handle gets the faded one, so weights don't pile
  // up: 0.5 of 0.8 is 0.4 each time.
  if (_request.Volume() > 0) _playing.Volume(weight * _request.Volume());
}

}  // namespace QEL::Audio
