/*
 * Turns the bytes of an archive into named files in memory, and makes clips, pictures and
 * manifests from them on request. Open checks the archive and fills the bundle; LoadAsset then
 * picks a file through Find and decodes it anew, as nothing decoded is kept here.
 */
#include "framework/bundles/asset_bundle.h"

#include "engine/storage/sha256.h"
#include "framework/core/debug.h"

namespace QEL::AssetBundles {

using namespace engine;

namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string_view LastPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The file name must end in the suffix, as that many characters are cut off unchecked.
Asset<SoundClip> ClipOf(std::string_view file, const std::string& bytes) {
  file.remove_suffix(SoundClip::kSuffix.size());
  return SoundClip::FromBytes(std::string(LastPart(file)), bytes);
}

}  // namespace

Asset<AssetBundle> AssetBundle::Open(std::string_view address, std::string_view archive, Hash128 version) {
  // Compared over the raw archive, before it is unpacked. A version that is no digest skips this,
  // but UnpackBundle still checks the files against the bundle's own list.
  if (version.IsDigest() && Hash128::OfDigest(Sha256(archive)) != version) {
    throw ContentError(address, "its hash is not the one in the main manifest");
  }
  const auto bundle = std::make_shared<AssetBundle>();
  bundle->_name = NameAt(address);
  bundle->_files = UnpackBundle(archive, address);
  return bundle;
}

std::string AssetBundle::NameAt(std::string_view address) { return std::string(LastPart(address)); }

template <>
Asset<SoundClip> AssetBundle::LoadAsset(std::string_view name) const {
  const File* file = Find(name, {SoundClip::kSuffix});
  return file ? ClipOf(file->first, file->second) : nullptr;
}

template <>
Asset<Picture> AssetBundle::LoadAsset(std::string_view name) const {
  const File* file = Find(name, {".webp", ".png", ".jpg"});
  return file ? Picture::FromBytes(file->second, file->first) : nullptr;
}

template <>
Asset<AssetBundleManifest> AssetBundle::LoadAsset(std::string_view name) const {
  const File* file = Find(name, {""});
  return file ? std::make_shared<AssetBundleManifest>(file->second, _name) : nullptr;
}

std::vector<Asset<SoundClip>> AssetBundle::LoadAllClips() const {
  std::vector<Asset<SoundClip>> clips;
  for (const auto& [file, bytes] : _files) {
    if (!file.ends_with(SoundClip::kSuffix)) continue;
    // Guarded one by one, so that a malformed clip does not keep the rest from loading.
    Debug::Guard(QELDebug::AssetBundles, _name,
                 [&, &file = file, &bytes = bytes] { clips.push_back(ClipOf(file, bytes)); });
  }
  return clips;
}

// The suffixes are tried in the order given: with "a.png" and "a.webp" in the bundle, the Picture
// "a" comes from "a.webp". The result points into _files, so it must not outlive the bundle.
const AssetBundle::File* AssetBundle::Find(std::string_view name,
                                           std::initializer_list<std::string_view> suffixes) const {
  for (const std::string_view suffix : suffixes) {
    const std::string wanted = std::string(name).append(suffix);
    for (const File& file : _files) {
      if (EqualsIgnoreCase(LastPart(file.first), wanted)) return &file;
    }
  }
  return nullptr;
}

}  // namespace QEL::AssetBundles
