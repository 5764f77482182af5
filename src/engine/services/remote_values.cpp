/*
 * Reads typed values from the text that Find returns, with the fallback for an absent key or
 * unfitting text.
 */
#include "engine/services/remote_values.h"

#include <charconv>

#include "engine/core/strings.h"

namespace engine {

int64_t RemoteValues::GetInt(const std::string& key, int64_t fallback) const {
  const std::string text(Trimmed(Find(key).value_or("")));
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "12" gives 12, while "12px", an empty text or an overflow
  // gives the fallback.
  return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

bool RemoteValues::GetBool(const std::string& key, bool fallback) const {
  const std::string text = ToLower(Trimmed(Find(key).value_or("")));
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return fallback;
}

}  // namespace engine
