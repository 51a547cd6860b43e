// Enciphers the save file's text: Base64 of a fresh 16-byte vector followed by the
// AES-128-CBC ciphertext. The key is a setting of the build.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace EncryptUtils {

// The key text the build was made with (16 printable ASCII characters).
std::string_view EncryptionKey();

// Never fails on valid UTF-8 text; an error only when the platform's cipher fails.
eng::Result<std::string> Encrypt(std::string_view text);

// Decodes the Base64 text once and deciphers it. Fewer than 2 bytes decipher to the empty
// text (an empty table); text that is not Base64, or damaged data, is an error result: the
// save file is then damaged.
eng::Result<std::string> Decrypt(std::string_view cipherText);

}  // namespace EncryptUtils
