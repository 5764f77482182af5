/*
 * Text helpers that change ASCII letters only, so bytes of UTF-8 text beyond ASCII pass unaltered.
 * `Trimmed` and `Split` copy nothing, and their results last only as long as the text they view.
 */
#include "engine/core/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The search goes on behind each replacement, so `to` may contain `from`. `from` must not be
// empty, since an empty text is found everywhere.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  ab " the first is 2 and the last 3, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest is a piece too: "a,,b" gives "a", "" and "b", and an empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  // This goes first, so that "engine::(anonymous namespace)::Foo" ends as "Foo".
  ReplaceAll(name, "(anonymous namespace)::", "");
  if (constexpr std::string_view kOwn = "engine::"; name.starts_with(kOwn)) name.erase(0, kOwn.size());
  ReplaceAll(name, "::", ".");
  return name;
}

}  // namespace engine
