#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// How much an archive may unpack to, so that a small download cannot fill the memory.
struct ZipLimits {
  size_t files = 10'000;
  size_t bytes = size_t{128} << 20;
};

/// Each file's bytes by its name. The names come from outside: they are keys, and must never be used as paths.
using ZipFiles = std::map<std::string, std::string, std::less<>>;

/// Unpacks an archive in memory. Throws a `ContentError` under `name` when it is damaged or over the limits. Any
/// thread.
ZipFiles ReadZip(std::string_view archive, std::string_view name, const ZipLimits& limits = {});

/// Packs an archive in memory. The same files always give the same bytes.
std::string WriteZip(const ZipFiles& files);

}  // namespace engine
