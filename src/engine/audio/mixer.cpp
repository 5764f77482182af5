/*
 * Streams decoded sound to OpenAL. Orders given to `Follow` make, change and remove channels, each
 * of which owns one OpenAL source and its buffers. `Feed` moves samples from the decoders into
 * those buffers and starts the sources, so a new sound is not heard until the next `Feed`. The
 * channels need the context that `Device` made current, so `_device` is declared before
 * `_channels` and outlives them.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Each sound is decoded this far ahead: a third of a second at 48 kHz, in 128 KiB.
constexpr size_t kBuffers = 8;
constexpr size_t kBufferSamples = 2048;
/// A loopback mixer is fed this often, which keeps up with the highest pitch.
constexpr size_t kRenderSlice = 512;
/// OpenAL's 11th-order sinc. Its default, linear interpolation, dulls and roughens a clip that is not at 48 kHz.
constexpr ALint kResampler = 3;

}  // namespace

struct Mixer::Device {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
  bool mayRest = false;
  bool resting = false;

  explicit Device(Output output) {
    // Six values fill seven places; the last stays 0, which ends the attribute list.
    constexpr std::array<ALCint, 7> kLoopbackFormat = {ALC_FREQUENCY,   kLoopbackFrequency,   ALC_FORMAT_CHANNELS_SOFT,
                                                       ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    const bool loopback = output == Output::Loopback;
    device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device) context.reset(alcCreateContext(device.get(), loopback ? kLoopbackFormat.data() : nullptr));
    if (!context || !alcMakeContextCurrent(context.get())) throw std::runtime_error("there is no sound device");
    mayRest = !loopback && alcIsExtensionPresent(device.get(), "ALC_SOFT_pause_device");
  }

  // Runs before the members go: the context is no longer current when it is destroyed, and the
  // device, declared first, closes last.
  ~Device() { alcMakeContextCurrent(nullptr); }
};

/// One sound on its way out: a decoder that keeps a source's queue of buffers full.
class Mixer::Channel {
 public:
  explicit Channel(const MixOrder& order) : _decoder(order.clip) {
    _decoder.Seek(order.fromSample);
    // Clears an older error, so that the check below sees only the outcome of making the source.
    alGetError();
    alGenSources(1, &_source);
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("too many sounds play at once");
    alGenBuffers(kBuffers, _buffers.data());
    _idle.assign(_buffers.begin(), _buffers.end());
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, kResampler);
    Change(order.mix);
  }

  ~Channel() {
    // The source goes first, as OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBuffers, _buffers.data());
  }

  void Change(const Mix& mix) {
    _mix = mix;
    alSourcef(_source, AL_GAIN, mix.gain);
    if (mix.held) {
      alSourcePause(_source);
    } else {
      // Lifting a hold does not play the source here; the next `Feed` finds it not running and
      // starts it.
      alSourcef(_source, AL_PITCH, mix.pitch);
    }
  }

  bool IsHeld() const { return _mix.held; }

  /// Answers whether there is more to hear.
  bool Feed() {
    // Asked first: a source that runs dry after this must not be started again on buffers that it has played.
    const bool running = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(_source, 1, &_idle.emplace_back());
    }
    while (!_idle.empty() && QueueNext(_idle.back())) _idle.pop_back();
    // Nothing is queued and nothing more could be: the clip has been heard to its end.
    if (_idle.size() == kBuffers) return false;
    if (!running && !_mix.held) alSourcePlay(_source);
    return true;
  }

 private:
  ALint Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  bool QueueNext(ALuint buffer) {
    std::array<StereoSample, kBufferSamples> samples;
    size_t count = _decoder.Read(samples);
    // A looping clip of 1,000 samples fills a buffer of 2,048 with two whole laps and 48 samples
    // of a third. An empty clip would never fill it, hence the last test.
    while (count < samples.size() && _mix.loop && _decoder.Samples() > 0) {
      _decoder.Seek(0);
      count += _decoder.Read(std::span(samples).subspan(count));
    }
    if (count == 0) return false;
    const auto bytes = static_cast<ALsizei>(count * sizeof(StereoSample));
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), bytes, _decoder.Frequency());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
  }

  SoundDecoder _decoder;
  Mix _mix;
  ALuint _source = 0;
  std::array<ALuint, kBuffers> _buffers{};
  std::vector<ALuint> _idle;
};

Mixer::Mixer(Output output) : _device(std::make_unique<Device>(output)) {}

Mixer::~Mixer() = default;

// Orders are carried out in turn. A change or stop for a sound without a channel, because it
// failed to start or is already over, does nothing.
void Mixer::Follow(std::span<const MixOrder> orders) {
  for (const MixOrder& order : orders) {
    if (order.kind == MixOrder::Kind::Start) {
      Guarded("Playing a sound", [&] { _channels.emplace(order.id, std::make_unique<Channel>(order)); });
    } else if (order.kind == MixOrder::Kind::Stop) {
      _channels.erase(order.id);
    } else if (const auto channel = _channels.find(order.id); channel != _channels.end()) {
      channel->second->Change(order.mix);
    }
  }
}

void Mixer::Feed() {
  std::erase_if(_channels, [](const auto& channel) {
    // Still false if the channel's `Feed` throws, so a sound that fails counts as over.
    bool more = false;
    Guarded("Playing a sound", [&] { more = channel.second->Feed(); });
    return !more;
  });
}

bool Mixer::IsPlaying() const {
  return std::ranges::any_of(_channels, [](const auto& channel) { return !channel.second->IsHeld(); });
}

void Mixer::Rest(bool resting) {
  // `exchange` stores the new state and gives the earlier one, so the device is called only on a
  // change.
  if (!_device->mayRest || std::exchange(_device->resting, resting) == resting) return;
  if (resting) {
    alcDevicePauseSOFT(_device->device.get());
  } else {
    alcDeviceResumeSOFT(_device->device.get());
  }
}

void Mixer::Render(std::span<StereoSample> samples) {
  while (!samples.empty()) {
    // 1,200 samples are mixed as 512, 512 and 176, with the buffers topped up before each slice.
    const size_t count = std::min(samples.size(), kRenderSlice);
    Feed();
    alcRenderSamplesSOFT(_device->device.get(), samples.data(), static_cast<ALCsizei>(count));
    samples = samples.subspan(count);
  }
}

}  // namespace engine
