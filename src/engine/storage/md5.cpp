/*
 * Hashes the bytes with one OpenSSL call and prints each digest byte as two digits, so 10 becomes
 * "0a".
 */
#include "engine/storage/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
