#pragma once

#include <string>
#include <string_view>
#include <vector>

// Draws that avoid a repeat.

namespace Game {

/// The place of the first name equal to this one; -1 when there is none.
int IndexOfName(const std::vector<std::string>& names, std::string_view name);

/// Any index below `count` but `excluded`, unless that is the only one. An `excluded` outside the range excludes
/// nothing.
int RandomIndexExcept(int count, int excluded);

/// Any name but the first one equal to `excluded`, unless that is the only one. Empty when there are no names.
std::string RandomNameExcept(const std::vector<std::string>& names, std::string_view excluded);

/// The name at that place. Outside the list it logs an error and answers an empty one.
std::string NameAt(const std::vector<std::string>& names, int index);

}  // namespace Game
