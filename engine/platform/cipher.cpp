#include "engine/platform/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace eng {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// EVP takes int lengths; feed long input in pieces.
constexpr std::size_t kUpdateChunk = 1 << 20;

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::string OpenSslReason() {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown OpenSSL failure";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

Status CheckSizes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
  if (key.size() != Cipher::kKeySize)
    return Error{"cipher key must be 16 bytes, not " + std::to_string(key.size())};
  if (iv.size() != Cipher::kBlockSize)
    return Error{"initialization vector must be 16 bytes, not " + std::to_string(iv.size())};
  return Status::Ok();
}

enum class Direction { Encrypt, Decrypt };

Result<Cipher::Bytes> RunCbc(Direction direction, std::span<const std::uint8_t> key,
                             std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
  if (Status sizes = CheckSizes(key, iv); !sizes.ok()) return sizes.error();
  Context context(EVP_CIPHER_CTX_new());
  if (!context) return Error{"cannot create a cipher context: " + OpenSslReason()};
  int encrypt = direction == Direction::Encrypt ? 1 : 0;
  // Padding is on by default: PKCS #7.
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1)
    return Error{"cannot start the cipher: " + OpenSslReason()};

  Cipher::Bytes output(input.size() + Cipher::kBlockSize);
  std::size_t produced = 0;
  for (std::size_t at = 0; at < input.size(); at += kUpdateChunk) {
    int length = static_cast<int>(std::min(kUpdateChunk, input.size() - at));
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data() + produced, &written, input.data() + at, length) != 1)
      return Error{"cipher failed: " + OpenSslReason()};
    produced += static_cast<std::size_t>(written);
  }
  int written = 0;
  if (EVP_CipherFinal_ex(context.get(), output.data() + produced, &written) != 1) {
    ERR_clear_error();
    if (direction == Direction::Decrypt) return Error{"bad padding: the data is damaged or the key is wrong"};
    return Error{"cipher failed to finish"};
  }
  produced += static_cast<std::size_t>(written);
  output.resize(produced);
  return output;
}

}  // namespace

Result<Cipher::Bytes> Cipher::RandomBytes(std::size_t count) {
  Bytes bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    return Error{"no secure random bytes: " + OpenSslReason()};
  return bytes;
}

Result<Cipher::Bytes> Cipher::EncryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                         std::span<const std::uint8_t> plaintext) {
  return RunCbc(Direction::Encrypt, key, iv, plaintext);
}

Result<Cipher::Bytes> Cipher::DecryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                         std::span<const std::uint8_t> ciphertext) {
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0)
    return Error{"ciphertext of " + std::to_string(ciphertext.size()) + " bytes is not a whole number of blocks"};
  return RunCbc(Direction::Decrypt, key, iv, ciphertext);
}

Result<std::string> Cipher::EncryptText(std::string_view key, std::string_view text) {
  Result<Bytes> iv = RandomBytes(kBlockSize);
  if (!iv.ok()) return iv.error();
  Result<Bytes> ciphertext = EncryptCbc(AsBytes(key), iv.value(), AsBytes(text));
  if (!ciphertext.ok()) return ciphertext.error();
  Bytes joined = std::move(iv).value();
  joined.insert(joined.end(), ciphertext.value().begin(), ciphertext.value().end());
  return Base64Encode(joined);
}

Result<std::string> Cipher::DecryptText(std::string_view key, std::string_view base64) {
  Result<Bytes> decoded = Base64Decode(base64);
  if (!decoded.ok()) return decoded.error();
  const Bytes& bytes = decoded.value();
  if (bytes.size() < 2 * kBlockSize)
    return Error{"enciphered data of " + std::to_string(bytes.size()) +
                 " bytes is too short for a vector and one block"};
  std::span<const std::uint8_t> all(bytes);
  Result<Bytes> plain = DecryptCbc(AsBytes(key), all.first(kBlockSize), all.subspan(kBlockSize));
  if (!plain.ok()) return plain.error();
  std::string text(plain.value().begin(), plain.value().end());
  if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace eng
