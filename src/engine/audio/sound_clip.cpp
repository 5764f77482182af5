#include "engine/audio/sound_clip.h"

#include "engine/audio/sound_decoder.h"

namespace engine {

Asset<SoundClip> SoundClip::Load(const ContentFile& file) {
  SoundClip clip;
  clip._name = file.name.substr(file.name.rfind('/') + 1);
  clip._file = file.path;
  return Measured(std::move(clip));
}

Asset<SoundClip> SoundClip::FromBytes(std::string name, std::string bytes) {
  SoundClip clip;
  clip._name = std::move(name);
  clip._bytes = std::move(bytes);
  return Measured(std::move(clip));
}

Asset<SoundClip> SoundClip::Measured(SoundClip clip) {
  const auto measured = std::make_shared<SoundClip>(std::move(clip));
  const SoundDecoder decoder(measured);
  measured->_samples = decoder.Samples();
  measured->_frequency = decoder.Frequency();
  return measured;
}

}  // namespace engine
