/*
 * Answers from the parsed checksum list which bundles there are and which version hash belongs to
 * a name.
 */
#include "framework/bundles/asset_bundle_manifest.h"

namespace QEL::AssetBundles {

std::vector<std::string> AssetBundleManifest::BundleNames() const {
  std::vector<std::string> names;
  names.reserve(_bundles.size());
  for (const Checksum& bundle : _bundles) names.push_back(bundle.name);
  return names;
}

// The name must match exactly, case included; of two equal names the first listed counts.
Hash128 AssetBundleManifest::HashOf(std::string_view bundleName) const {
  const auto listed = std::ranges::find(_bundles, bundleName, &Checksum::name);
  return listed == _bundles.end() ? Hash128() : Hash128::OfDigest(listed->digest);
}

}  // namespace QEL::AssetBundles
