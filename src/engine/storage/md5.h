#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The MD5 of the bytes, as 32 lower-case hexadecimal digits. Good for naming things, not for trusting them.
std::string Md5(std::string_view bytes);

}  // namespace engine
