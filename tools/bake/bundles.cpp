/*
 * Packs folders of content into archives held in one map from bundle name to bytes, then writes
 * them out. All packing and checking comes before the first write, so a fault in the content
 * leaves the target folder untouched. The manifest's checksums come from that same map, and so
 * match the bytes written.
 */
#include "bake/bundles.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/content/content_error.h"
#include "engine/core/strings.h"
#include "engine/storage/atomic_file.h"
#include "framework/bundles/bundle_archive.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace QEL::AssetBundles;

constexpr char kSoundsPostfix[] = ".locale";

std::string BytesOf(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) throw ContentError(file.string(), "cannot be read");
  return bytes;
}

// Entries are named relative to the folder with forward slashes on every platform, so
// folder/a/b.png becomes a/b.png. Empty subfolders leave no entry.
std::string Pack(const fs::path& folder) {
  ZipFiles files;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    if (file.is_regular_file()) files[file.path().lexically_relative(folder).generic_string()] = BytesOf(file);
  }
  std::string archive = PackBundle(std::move(files));
  UnpackBundle(archive, folder.string());  // throws for what the game would refuse as too large
  return archive;
}

/// Packs each folder in `parent` under its own name in lower case and the postfix.
void PackEach(const fs::path& parent, const std::string& postfix, ZipFiles& bundles) {
  // A missing parent just adds no bundles, whereas a missing NonLanguage folder throws from the
  // iterator in Pack.
  if (!fs::is_directory(parent)) return;
  for (const fs::directory_entry& folder : fs::directory_iterator(parent)) {
    if (!folder.is_directory()) continue;
    const std::string name = ToLower(folder.path().filename().string()) + postfix;
    // Lower case can make two names one, as Music and music on a case-sensitive disk. The map is
    // shared between calls, so clashes across parents are caught too.
    if (!bundles.emplace(name, Pack(folder)).second) throw ContentError(name, "two folders make this bundle");
  }
}

}  // namespace

void BakeBundles(const fs::path& content, const fs::path& root, const std::string& platform,
                 const std::string& version) {
  if (platform != "Desktop" && platform != "Android" && platform != "iOS") {
    throw std::invalid_argument(fmt::format("'{}' is none of Desktop, Android and iOS", platform));
  }
  const fs::path sounds = content / "resources" / "Sounds";
  ZipFiles bundles = {{std::string("nonlanguage") + kSoundsPostfix, Pack(sounds / "NonLanguage")}};
  PackEach(sounds / "MultiLanguage", kSoundsPostfix, bundles);
  PackEach(content / "bundles", "", bundles);

  // Names both the folder and the manifest in it: Desktop with version 1.2 gives
  // DesktopBundles/1.2/DesktopBundles. An empty version adds no level.
  const std::string platformFolder = platform + "Bundles";
  const fs::path folder = root / platformFolder / version;
  for (const auto& [name, archive] : bundles) WriteFileAtomically(folder / name, archive);
  // Last, so that it never names a bundle that is not there.
  WriteFileAtomically(folder / platformFolder, PackBundle({{kManifestFile, WriteChecksums(bundles)}}));
}

}  // namespace bake
