/*
 * Turns the save text into ciphertext and back with the key compiled into the build, and passes
 * cipher and Base64 failures on as error results.
 */
#include "game/catalogue/encrypt_utils.h"

#include "engine/platform/base64.h"
#include "engine/platform/cipher.h"

#ifndef GRIDLO_SAVE_KEY
#error "GRIDLO_SAVE_KEY is set by the build (CMake cache variable GRIDLO_SAVE_KEY)"
#endif

namespace EncryptUtils {

std::string_view EncryptionKey() { return GRIDLO_SAVE_KEY; }

eng::Result<std::string> Encrypt(std::string_view text) {
  return eng::Cipher::EncryptText(EncryptionKey(), text);
}

eng::Result<std::string> Decrypt(std::string_view cipherText) {
  auto decoded = eng::Base64Decode(cipherText);
  if (!decoded) return decoded.error();
  const auto& bytes = decoded.value();
  if (bytes.size() < 2) return std::string();
  // The vector fills the first block, so 2 to 15 bytes cannot hold one and are refused here.
  if (bytes.size() < eng::Cipher::kBlockSize)
    return eng::Error{"the save file is too short to hold its initialization vector"};
  return eng::Cipher::DecryptSealed(EncryptionKey(), bytes);
}

}  // namespace EncryptUtils
