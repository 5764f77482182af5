#pragma once

#include "framework/audio/audio_play_asset.h"

namespace QEL::Audio {

/// A timeline's track of sounds. They play in a group like any other, so they obey its volume, its mute and the pause.
class AudioPlayTrack final : public engine::ClipTrack<AudioPlayAsset> {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(const engine::Timeline& timeline) const override;
  void Prepare(engine::Timeline& timeline) override;

 private:
  void Enter(AudioPlayAsset& clip, float /*contentTime*/) override { clip.Play(); }
  void Stay(AudioPlayAsset& clip, float weight) override { clip.Blend(weight); }
  void Leave(AudioPlayAsset& clip) override { clip.Stop(); }

  StreamGroup _group = StreamGroup::FX;
  bool _allowDuplicate = true;
  engine::Asset<engine::MixerGroup> _mixerGroup;
};

}  // namespace QEL::Audio
