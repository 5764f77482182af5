#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace QEL::AssetBundles {

/// The version of a bundle: a plain number, or the first half of the SHA-256 of its bytes. All zero is none.
struct Hash128 {
  std::array<uint32_t, 4> words{};

  static Hash128 OfNumber(uint32_t number) { return {{0, 0, 0, number}}; }
  /// From the first 32 hexadecimal digits of a digest. Throws when there are not so many.
  static Hash128 OfDigest(std::string_view digest);

  bool IsZero() const { return *this == Hash128(); }
  /// Whether it says what the bundle's bytes must be, which a number does not.
  bool IsDigest() const { return *this != OfNumber(words.back()); }
  /// 32 hexadecimal digits.
  std::string ToString() const;

  bool operator==(const Hash128&) const = default;
};

}  // namespace QEL::AssetBundles
