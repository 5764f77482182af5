#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "framework/audio/audio_controller.h"
#include "games/volleyball-springboard/kit/sound_track.h"
#include "games/volleyball-springboard/kit/switches.h"

namespace TwinKit {

/// A number that stands for a clip for the whole run; never 0 for a clip that exists.
inline int ClipHash(const engine::Asset<engine::SoundClip>& clip) {
  if (!clip) return 0;
  const auto hash = static_cast<int>(std::hash<std::string>{}(clip->Name()) & 0x7fffffff);
  return hash == 0 ? 1 : hash;
}

/// The kit's voice queue: one voice at a time, each on a track of its own. A caller keeps the hash that it is given,
/// and polls `IsThisClipEnded` to learn whether its voice is still the one that plays. `Track` is the kit's own
/// `SoundTrack`, whose type gives each kit its own queue.
template <class Track>
class SoundEffectsController {
 public:
  /// The clip of that name in the present language, or the one that all share; empty when there is none.
  static engine::Asset<engine::SoundClip> SelectSingle(std::string_view name) {
    return QEL::AudioController::GetSound(name);
  }

  /// Starts the clip unless a voice of the queue is under way. Answers its hash either way, 0 when there is no clip.
  static int Play_By_Name(std::string_view name) {
    const auto clip = SelectSingle(name);
    if (!clip) return 0;
    if (!State().isPlayingAny) {
      StartNextSound(0, clip);
      State().isPlayingAny = true;
    }
    return ClipHash(clip);
  }
  static int Play_By_Name_Delayed(std::string_view name, bool /*isStrongNameEqual*/) { return Play_By_Name(name); }
  static int Play_By_Name_Random(const std::vector<std::string>& names, bool isStrongNameEqual) {
    if (names.empty()) return NoNames();
    return Play_By_Name_Delayed(engine::Random().Pick(names), isStrongNameEqual);
  }

  /// Stops the queue and starts this clip whatever else played, leaving the busy flag as it was.
  static int StopAnd_Play_By_Name_Once(std::string_view name, bool /*isStrongNameEqual*/ = false) {
    StopAll();
    const auto clip = SelectSingle(name);
    if (!clip) return 0;
    StartNextSound(0, clip);
    return ClipHash(clip);
  }
  static int StopAnd_Play_By_Name_Random(const std::vector<std::string>& names, bool isStrongNameEqual) {
    StopAll();
    if (names.empty()) return NoNames();
    return Play_By_Name_Delayed(engine::Random().Pick(names), isStrongNameEqual);
  }

  /// Puts the clip on a track of the queue, silent while the kit's sound is off.
  static void StartNextSound(float timePosition, engine::Asset<engine::SoundClip> clip) {
    auto track = SoundTrack::PlaySound<Track>(std::move(clip), Switches::IsSound() ? 1.0f : 0.0f, 1, 0, 0);
    if (!track) return;
    State().list_PlayQueue_SoundTrack.push_back(track);
    State().soundTrackNOW = track;
    track->destroy_action.Add(&SoundEffectsController::soundDestroyEvent);
    if (timePosition > 0) track->setTimePosition(timePosition);
  }

  /// Stops every voice of the queue. Each ends at its next update, which clears the busy flag.
  static void StopAll() {
    for (const auto& track : State().list_PlayQueue_SoundTrack) {
      if (track && track->AudioSrc()) track->AudioSrc()->Stop();
    }
    State().list_PlayQueue_SoundTrack.clear();
  }

  /// True while the newest voice of the queue is under way and is that clip.
  static bool IsThisClipEnded(int hash) {
    const auto& now = State().soundTrackNOW;
    return now && !now->IsEnded() && now->AudioSrc() && ClipHash(now->AudioSrc()->Clip()) == hash;
  }

  static bool IsPlayingAny() { return State().isPlayingAny; }

 private:
  struct Queue {
    engine::Ref<Track> soundTrackNOW;
    bool isPlayingAny = false;
    std::vector<engine::Ref<Track>> list_PlayQueue_SoundTrack;
  };
  static Queue& State() { return engine::Global<Queue>(); }

  static int NoNames() {
    engine::Log::Warning("A voice was asked for out of an empty list of names");
    return 0;
  }

  static void soundDestroyEvent(SoundTrack& track, bool /*atEnd*/, float /*offset*/,
                                const engine::Asset<engine::SoundClip>& /*clip*/) {
    std::erase_if(State().list_PlayQueue_SoundTrack, [&](const auto& each) { return !each || each.Get() == &track; });
    State().isPlayingAny = false;
  }
};

/// The kit's effects: one-shots and loops on tracks of their own, with events as they start and end. An instance in a
/// scene stops every loop as it is switched off.
template <class Track>
class SFX : public engine::Component {
 public:
  struct TalkParams {
    std::string targetName;
    engine::Ref<Track> track;
  };
  using SFXPlay = engine::Callback<SoundTrack&>;

  static void Play(std::string_view clipName, float volume) {
    if (!Switches::IsSound()) return;
    auto track = SoundTrack::PlaySound<Track>(QEL::AudioController::GetSound(clipName), volume, 1, 0, 0);
    if (!track) return;
    track->destroy_action.Add(&SFX::Finished);
    State().onStarted.Raise(*track);
  }

  static void PlayLoop(std::string_view clipName, float volume) {
    if (std::ranges::any_of(State().list_loops, [&](const auto& each) { return each.targetName == clipName; })) return;
    if (!Switches::IsSound()) return;
    // About 68 years: a loop that is only ever stopped.
    constexpr float kLoopTime = 2147483648.0f;
    auto track = SoundTrack::PlaySound<Track>(QEL::AudioController::GetSound(clipName), volume, 1, kLoopTime, 0);
    if (!track) return;
    State().list_loops.push_back({std::string(clipName), track});
    track->destroy_action.Add(&SFX::Finished);
    State().onStarted.Raise(*track);
  }

  static void StopLoop(std::string_view clipName) {
    auto& loops = State().list_loops;
    const auto first = std::ranges::find(loops, clipName, &TalkParams::targetName);
    if (first == loops.end()) return;
    const auto track = first->track;
    loops.erase(first);
    StopTrack(track);
  }

  static engine::Event<SoundTrack&>& OnSFXStarted() { return State().onStarted; }
  static engine::Event<SoundTrack&>& OnSFXFinished() { return State().onFinished; }
  static const std::vector<TalkParams>& Loops() { return State().list_loops; }

 protected:
  void OnDisable() override {
    for (const auto& loop : std::exchange(State().list_loops, {})) StopTrack(loop.track);
  }

 private:
  struct Registry {
    std::vector<TalkParams> list_loops;
    engine::Event<SoundTrack&> onStarted;
    engine::Event<SoundTrack&> onFinished;
  };
  static Registry& State() { return engine::Global<Registry>(); }

  static void StopTrack(const engine::Ref<Track>& track) {
    if (!track) return;
    if (track->AudioSrc()) track->AudioSrc()->Stop();
    engine::Destroy(track->GetObject());
  }
  static void Finished(SoundTrack& track, bool /*atEnd*/, float /*offset*/,
                       const engine::Asset<engine::SoundClip>& /*clip*/) {
    State().onFinished.Raise(track);
  }
};

}  // namespace TwinKit
