#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Replaces a file so that a crash or a power cut leaves the old bytes or the new, never a mixture. Makes the folders
/// that it needs. Throws a `std::system_error` that names the file, and then the old bytes still stand. Any thread.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
