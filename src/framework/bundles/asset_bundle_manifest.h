#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/bundles/bundle_archive.h"
#include "framework/bundles/hash128.h"

namespace QEL::AssetBundles {

/// The index of the bundles on the server.
class AssetBundleManifest {
 public:
  /// Throws a `ContentError` under `source` when the text is no list of checksums.
  AssetBundleManifest(std::string_view text, std::string_view source) : _bundles(ReadChecksums(text, source)) {}

  /// The bundles' file names, in the order listed.
  std::vector<std::string> BundleNames() const;
  /// Zero for a bundle that is not listed.
  Hash128 HashOf(std::string_view bundleName) const;

 private:
  std::vector<Checksum> _bundles;
};

}  // namespace QEL::AssetBundles
