// The part of `AudioControllerBase` that turns names and clips into requests.

#include <charconv>
#include <cmath>

#include "engine/core/random.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/core/debug.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Audio {

using namespace engine;

namespace {

/// The seconds of an entry such as "||0.5"; 0 when no number follows the mark.
float PauseSeconds(std::string_view entry) {
  // The caller must pass an entry that starts with PAUSE, since the mark's length is cut off
  // unchecked.
  const std::string_view number = Trimmed(entry.substr(AudioControllerBase::PAUSE.size()));
  const char* const begin = number.data();
  const char* const end = begin + number.size();
  float seconds = 0;
  // The number must fill the rest of the entry, so "||1.5s" gives 0 rather than 1.5. With nothing
  // after the mark, `ptr` equals `end` too and `seconds` keeps its initial 0. The parser also
  // accepts "inf" and "nan", which `isfinite` turns away.
  return std::from_chars(begin, end, seconds).ptr == end && std::isfinite(seconds) ? seconds : 0;
}

// With duplicates refused, asking again for a track whose first clip the group already plays
// returns the running sound, with the new volume and loop applied, instead of restarting it.
PlayingSound StartUnlessPlaying(AudioHandler request, StreamGroup group, float volume, bool loop) {
  return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

// An unknown name gives an empty request. It can still be configured and started, and its
// callbacks then run in the next frame.
AudioHandler AudioControllerBase::Play(std::string_view name, Where where) {
  const Clip clip = GetSound(name);
  return clip ? AudioHandler({clip}, where) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(Clip clip, Where where) { return Play(SoundClips{std::move(clip)}, where); }

AudioHandler AudioControllerBase::Play(NameList names, Where where) {
  return Play(Names(names.begin(), names.end()), where);
}

// Builds a queue from clip names and pause entries. {"a", "||0.5", "||0.25", "b", "||1"} gives the
// clips a and b and the intervals 0, 0.75 and 1.
AudioHandler AudioControllerBase::Play(const Names& names, Where where) {
  if (names.empty()) {
    Debug::Error(QELDebug::Audio, "ArgumentNull - Audio clip names can not be empty!");
    return {};
  }
  if (names.size() == 1) return Play(names.front(), where);

  SoundClips clips;
  std::vector<float> intervals;
  float pause = 0;
  for (const std::string& name : names) {
    if (name.starts_with(PAUSE)) {
      pause += PauseSeconds(name);
    } else if (const Clip clip = GetSound(name)) {
      clips.push_back(clip);
      // Each clip found takes the pause gathered so far, even 0, so that intervals and clips keep
      // matching indices. A name without a sound adds neither, and the pause before it passes on
      // to the next clip found.
      intervals.push_back(std::exchange(pause, 0));
    }
  }
  if (clips.empty()) {
    Debug::Error(QELDebug::Audio, "No sound was found for a queue! Sound Names: {}", Utils::ConvertToString(names));
    return {};
  }
  // A closing pause makes one interval more than there are clips, which the sequence waits out
  // after the last clip.
  if (pause > 0) intervals.push_back(pause);
  return AudioHandler(std::move(clips), where).Intervals(std::move(intervals));
}

AudioHandler AudioControllerBase::Play(SoundClips clips, Where where) {
  if (clips.empty()) {
    Debug::Error(QELDebug::Audio, "ArgumentNull - AudioClips can not be empty!");
    return {};
  }
  // Checks just the first clip, the one that duplicates are matched by; a null further on is
  // skipped when the sequence reaches it.
  if (!clips.front()) {
    Debug::Error(QELDebug::Audio, "You're trying to play a NULL AudioClip! Check it.");
    return {};
  }
  return AudioHandler(std::move(clips), where);
}

AudioHandler AudioControllerBase::PlayRandom(const Names& names, Where where) {
  // An empty list goes to `Play` for its error report, because there is nothing to pick from.
  return names.empty() ? Play(names, where) : Play(Random().Pick(names), where);
}

AudioHandler AudioControllerBase::PlayRandom(NameList names, Where where) {
  return PlayRandom(Names(names.begin(), names.end()), where);
}

AudioHandler AudioControllerBase::PlayRandom(const SoundClips& clips, Where where) {
  return clips.empty() ? Play(clips, where) : Play(Random().Pick(clips), where);
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  return StartUnlessPlaying(Play(name), StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(Clip clip, float volume, bool loop) {
  return StartUnlessPlaying(Play(std::move(clip)), StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view name, float volume, bool loop) {
  return StartUnlessPlaying(Play(name), StreamGroup::VOICE, volume, loop);
}

AudioControllerBase::Clip AudioControllerBase::GetSound(std::string_view name) {
  return LocalizationManager::GetSound(name);
}

float AudioControllerBase::GetSoundLength(std::string_view name) {
  const Clip clip = GetSound(name);
  return clip ? clip->Length() : 0;
}

}  // namespace QEL::Audio
