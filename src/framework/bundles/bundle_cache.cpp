/*
 * Maps a bundle's address and version to a file in the cache folder, and deletes such files. The
 * folder comes from the address's last part, the file name from the whole address and the version,
 * so bundles of one name from different addresses share a folder and are cleared together.
 */
#include "framework/bundles/bundle_cache.h"

#include "engine/storage/folders.h"
#include "engine/storage/md5.h"
#include "framework/bundles/asset_bundle.h"

namespace QEL::AssetBundles::BundleCache {

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path FolderOf(std::string_view address) { return Folders::Cache() / "bundles" / Md5(AssetBundle::NameAt(address)); }

}  // namespace

fs::path FileOf(std::string_view address, Hash128 version) {
  return FolderOf(address) / fmt::format("{}-{}.zip", Md5(address), version.ToString());
}

bool IsCached(std::string_view address, Hash128 version) {
  std::error_code ignored;
  // An error while asking counts as not cached.
  return fs::is_regular_file(FileOf(address, version), ignored);
}

void ClearOtherCachedVersions(std::string_view address, Hash128 version) {
  const fs::path kept = FileOf(address, version);
  std::error_code ignored;  // what cannot be removed only takes up room
  // A folder that does not exist gives an empty range, so nothing happens before the first
  // download.
  for (const fs::directory_entry& file : fs::directory_iterator(FolderOf(address), ignored)) {
    if (file.path() != kept) fs::remove(file, ignored);
  }
}

void ClearAllCachedVersions(std::string_view address) {
  std::error_code ignored;
  fs::remove_all(FolderOf(address), ignored);
}

}  // namespace QEL::AssetBundles::BundleCache
