/*
 * Turns hexadecimal digests into four 32-bit words and back, eight digits to a word, with the
 * first digits in the first word.
 */
#include "framework/bundles/hash128.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace QEL::AssetBundles {

Hash128 Hash128::OfDigest(std::string_view digest) {
  constexpr size_t kDigitsPerWord = 8;
  Hash128 hash;
  for (uint32_t& word : hash.words) {
    const std::string_view digits = digest.substr(0, kDigitsPerWord);
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), word, 16).ptr;
    // Parsing stops at a bad character or at the end, so both leave fewer than eight digits.
    // Throwing here also keeps remove_prefix within the text.
    if (end - digits.data() != kDigitsPerWord) throw std::invalid_argument("a hash needs 32 hexadecimal digits");
    digest.remove_prefix(kDigitsPerWord);
  }
  return hash;
}

std::string Hash128::ToString() const { return fmt::format("{:08x}", fmt::join(words, "")); }

}  // namespace QEL::AssetBundles
