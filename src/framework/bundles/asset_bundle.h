#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/callback.h"
#include "engine/render/picture.h"
#include "framework/bundles/asset_bundle_manifest.h"

namespace QEL::AssetBundles {

/// An opened bundle. It lies wholly in memory, so the names in it never meet the disk.
/// What is loaded from it lives on for as long as anybody holds it.
class AssetBundle {
 public:
  /// Throws a `ContentError` when the archive is damaged, or `version` is a digest and not this archive's. Any thread.
  static engine::Asset<AssetBundle> Open(std::string_view address, std::string_view archive, Hash128 version = {});
  /// The name of the bundle at an address: its last part.
  static std::string NameAt(std::string_view address);

  const std::string& Name() const { return _name; }

  /// The `SoundClip`, `Picture` or `AssetBundleManifest` of that name, in any case and without folders or suffix;
  /// or none. A malformed one throws a `ContentError`.
  template <class T>
  engine::Asset<T> LoadAsset(std::string_view name) const;
  /// Every clip. One that is no sound is a logged error. Any thread.
  std::vector<engine::Asset<engine::SoundClip>> LoadAllClips() const;

 private:
  using File = engine::ZipFiles::value_type;

  const File* Find(std::string_view name, std::initializer_list<std::string_view> suffixes) const;

  std::string _name;
  engine::ZipFiles _files;
};

template <>
engine::Asset<engine::SoundClip> AssetBundle::LoadAsset(std::string_view name) const;
template <>
engine::Asset<engine::Picture> AssetBundle::LoadAsset(std::string_view name) const;
template <>
engine::Asset<AssetBundleManifest> AssetBundle::LoadAsset(std::string_view name) const;

/// Is told the outcome of a load: the bundle, or none.
using BundleReceiver = engine::Callback<engine::Asset<AssetBundle>>;
using ManifestReceiver = engine::Callback<engine::Asset<AssetBundleManifest>>;

}  // namespace QEL::AssetBundles
