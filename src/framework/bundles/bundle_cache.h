#pragma once

#include <filesystem>
#include <string_view>

#include "framework/bundles/hash128.h"

/// The downloaded bundles, on the disk by address and version. Every name there is a digest, so that no address can
/// lead out of the cache.
namespace QEL::AssetBundles::BundleCache {

/// Where that version lies, or would.
std::filesystem::path FileOf(std::string_view address, Hash128 version);
bool IsCached(std::string_view address, Hash128 version);

// Bundles whose addresses end in the same name are versions of one another.

void ClearOtherCachedVersions(std::string_view address, Hash128 version);
void ClearAllCachedVersions(std::string_view address);

}  // namespace QEL::AssetBundles::BundleCache
