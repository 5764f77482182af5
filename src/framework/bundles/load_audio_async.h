#pragma once

#include "framework/bundles/asset_bundle.h"
#include "framework/scenes/loadable_object.h"

namespace QEL::AssetBundles {

/// Reads every clip of a bundle off the frame.
class LoadAudioAsync final : public LoadableObject {
 public:
  using Clips = std::vector<engine::Asset<engine::SoundClip>>;
  using Receiver = engine::Callback<const Clips&>;

  /// Starts the read, and has the next transition wait for it.
  static void Load(engine::Asset<AssetBundle> bundle, Receiver onComplete);

  LoadAudioAsync(engine::Asset<AssetBundle> bundle, Receiver onComplete);

  float Progress() const override { return _isDone ? 1 : 0; }

 private:
  engine::Routine GetInstruction() override;

  engine::Asset<AssetBundle> _bundle;
  Receiver _onComplete;
};

}  // namespace QEL::AssetBundles
