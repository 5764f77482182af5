/*
 * Writes and checks the list of digests that travels inside a bundle. Packing adds the list before
 * zipping; unpacking takes it out, writes it again from the remaining files and compares the two
 * texts. Both use WriteChecksums, so a change to its format makes existing bundles fail to open.
 */
#include "framework/bundles/bundle_archive.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/content/content_error.h"
#include "engine/storage/sha256.h"

namespace QEL::AssetBundles {

using namespace engine;

namespace {

constexpr size_t kDigestLength = 64;
constexpr std::string_view kGap = "  ";

}  // namespace

std::string WriteChecksums(const ZipFiles& files) {
  std::string list;
  for (const auto& [name, bytes] : files) {
    if (name.find('\n') != std::string::npos) throw ContentError(name, "a name cannot hold a line break");
    list += fmt::format("{}{}{}\n", Sha256(bytes), kGap, name);
  }
  return list;
}

std::vector<Checksum> ReadChecksums(std::string_view text, std::string_view source) {
  std::vector<Checksum> list;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // The first character that is no lower-case hex digit must stand at index 64, and so must the
    // first double space. A digest of 63 characters gives 63 and is refused, as are capitals.
    if (line.find_first_not_of("0123456789abcdef") != kDigestLength || line.find(kGap) != kDigestLength) {
      throw ContentError(source, static_cast<int>(list.size()) + 1, "expected a SHA-256, two spaces and a name");
    }
    list.push_back({line.substr(0, kDigestLength), line.substr(kDigestLength + kGap.size())});
  }
  return list;
}

std::string PackBundle(ZipFiles files) {
  // The list is built before the insertion, so it does not name itself. emplace leaves a file of
  // that name in place and answers false, which becomes the error.
  if (!files.emplace(kChecksumsFile, WriteChecksums(files)).second) {
    throw ContentError(kChecksumsFile, "a bundle needs this name for its own list");
  }
  return WriteZip(files);
}

ZipFiles UnpackBundle(std::string_view archive, std::string_view source) {
  ZipFiles files = ReadZip(archive, source);
  // Taken out first, because the list was written without itself. An added, missing or changed
  // file then makes the texts differ.
  const auto list = files.extract(kChecksumsFile);
  if (!list) throw ContentError(source, fmt::format("it has no {}", kChecksumsFile));
  if (list.mapped() != WriteChecksums(files)) throw ContentError(source, "its files are not those that it lists");
  return files;
}

}  // namespace QEL::AssetBundles
