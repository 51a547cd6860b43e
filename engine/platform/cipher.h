// AES-128 in CBC mode with PKCS #7 padding, and the text form the save file uses:
// Base64 of a fresh 16-byte initialization vector followed by the ciphertext.
// Damaged input gives an error result; nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/base64.h"
#include "engine/core/result.h"

namespace eng {

class Cipher {
 public:
  static constexpr std::size_t kKeySize = 16;
  static constexpr std::size_t kBlockSize = 16;

  using Bytes = std::vector<std::uint8_t>;

  // Bytes from the operating system's secure random source.
  static Result<Bytes> RandomBytes(std::size_t count);

  static Result<Bytes> EncryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> plaintext);
  static Result<Bytes> DecryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> ciphertext);

  // Base64 of a new random vector followed by the ciphertext of `text`; two calls with
  // the same text give different results.
  static Result<std::string> EncryptText(std::string_view key, std::string_view text);
  // The reverse of `EncryptText`. A leading UTF-8 byte-order mark in the plaintext is
  // dropped.
  static Result<std::string> DecryptText(std::string_view key, std::string_view base64);
  // The same for the bytes the Base64 text decoded to: the vector, then the ciphertext.
  static Result<std::string> DecryptSealed(std::string_view key, std::span<const std::uint8_t> sealed);
};

}  // namespace eng
