/*
 * Keeps a voice's place in its clip by elapsed time alone and works out the mix that the output
 * should have. `Start` places the voice and then hands it to the sound system. `Advance` moves it
 * at the pitch of `PresentMix`, so a held voice stands still.
 */
#include "engine/audio/voice.h"

#include <cmath>

#include "engine/app.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_system.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

/// Holds a value between 0 and `most`; NaN becomes 0.
template <class T>
T Bounded(T value, T most) {
  return value > 0 ? std::min(value, most) : 0;
}

double ExactLength(const SoundClip& clip) { return static_cast<double>(clip.Samples()) / clip.Frequency(); }

}  // namespace

std::shared_ptr<Voice> Voice::Start(Asset<SoundClip> clip, double seconds, const Settings& settings) {
  auto voice = std::make_shared<Voice>();
  voice->_clip = std::move(clip);
  voice->settings = settings;
  // `Seek` measures the clip to bound the position, so `_clip` must be set first.
  voice->Seek(seconds);
  Global<SoundSystem>().Add(voice);
  Trace("sound", voice->_clip->Name(), voice->_clip->Length());
  return voice;
}

Voice::~Voice() {
  if (!_ended && _clip) Trace("sound stopped", _clip->Name(), static_cast<float>(_position));
}

void Voice::Seek(double seconds) {
  if (_ended) return;
  _position = Bounded(seconds, ExactLength(*_clip));
  _jumped = true;
}

Mix Voice::PresentMix() const {
  // A negative or NaN pitch is 0 from here on, so the test for 0 below holds those too.
  const float pitch = Bounded(settings.pitch, kHighestPitch);
  const bool heldByListener = AudioListener::IsPaused() && !settings.ignoreListenerPause;
  return {.gain = Bounded(settings.volume * AudioListener::Volume(), 1.f),
          .pitch = pitch,
          .loop = settings.loop,
          .held = settings.paused || heldByListener || App::IsPaused() || pitch == 0};
}

void Voice::Advance(float seconds) {
  const Mix mix = PresentMix();
  if (mix.held) return;
  const double length = ExactLength(*_clip);
  _position += static_cast<double>(seconds) * mix.pitch;
  if (_position < length) return;
  _ended = !mix.loop;
  // A loop keeps its overshoot: 2.5 s into a 2 s clip goes on at 0.5 s. A clip without length goes
  // to 0, as `fmod` by 0 gives NaN.
  _position = _ended || length == 0 ? 0 : std::fmod(_position, length);
}

}  // namespace engine
