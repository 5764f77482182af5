/*
 * Hashes the bytes with one OpenSSL call and prints each digest byte as two digits, padded with a
 * zero where needed.
 */
#include "engine/storage/sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace engine {

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
