#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/zip.h"

// The file format of bundles. The baker compiles this too, so it needs nothing of a running app. Any thread.

namespace QEL::AssetBundles {

/// The file in every bundle that lists all its others with their digests.
inline constexpr char kChecksumsFile[] = "SHA256SUMS";
/// The one file of the main manifest's bundle. It lists the other bundles in the same way.
inline constexpr char kManifestFile[] = "AssetBundleManifest";

/// A line of such a list: a SHA-256 in hexadecimal, two spaces and a name.
struct Checksum {
  std::string digest;
  std::string name;
};

/// The list for these files. Throws for a name that would not fit on a line.
std::string WriteChecksums(const engine::ZipFiles& files);
/// Throws a `ContentError` under `source` for a malformed line.
std::vector<Checksum> ReadChecksums(std::string_view text, std::string_view source);

/// A zip archive of the files and their list. The same files always give the same bytes.
std::string PackBundle(engine::ZipFiles files);
/// The files without their list. Throws a `ContentError` under `source` unless they are exactly the listed ones.
engine::ZipFiles UnpackBundle(std::string_view archive, std::string_view source);

}  // namespace QEL::AssetBundles
