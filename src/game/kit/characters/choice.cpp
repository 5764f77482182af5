/*
 * Draws indices and names at random while avoiding one entry, and looks names up by text or by
 * place without indexing outside the list.
 */
#include "game/kit/characters/choice.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Game {

using namespace engine;

int IndexOfName(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int RandomIndexExcept(int count, int excluded) {
  if (count < 2 || excluded < 0 || excluded >= count) return Random().Range(0, count);
  const int drawn = Random().Range(0, count - 1);
  // The draw covers one value less and steps over the excluded place: with count 5 and excluded 2
  // it gives 0 to 3, of which 0 and 1 stay and 2 and 3 become 3 and 4.
  return drawn < excluded ? drawn : drawn + 1;
}

std::string RandomNameExcept(const std::vector<std::string>& names, std::string_view excluded) {
  if (names.empty()) return {};
  return names[RandomIndexExcept(static_cast<int>(names.size()), IndexOfName(names, excluded))];
}

std::string NameAt(const std::vector<std::string>& names, int index) {
  if (index >= 0 && index < std::ssize(names)) return names[index];
  Log::Error("There is no entry {} in a list of {} names", index, names.size());
  return {};
}

}  // namespace Game
