#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Compares without regard to the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// The text with its ASCII letters in lower case.
std::string ToLower(std::string_view text);
/// The text without the white space at its ends.
std::string_view Trimmed(std::string_view text);
/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// A type's name as content files write it: "QEL.Audio.ClickSound", or "Camera" for the engine's own.
std::string TypeName(const std::type_info& type);

}  // namespace engine
