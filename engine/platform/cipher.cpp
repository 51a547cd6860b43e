/*
 * Enciphers and deciphers bytes with mbed TLS and builds the text form on top. EncryptText draws a
 * vector, runs EncryptCbc and encodes the joined bytes; DecryptText decodes them and leaves the
 * splitting to DecryptSealed, which also serves callers that already hold raw bytes. An error from
 * any step is handed back as it is and ends the work. Nothing is kept between calls, since each
 * key schedule lives only as long as its AesContext.
 */
#include "engine/platform/cipher.h"

#include <mbedtls/aes.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The most getentropy() hands out per call.
constexpr std::size_t kEntropyChunk = 256;

// mbed TLS gets the key and vector as bare pointers and cannot see their lengths, so both CBC
// functions must check here before passing them on.
Status CheckSizes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
  if (key.size() != Cipher::kKeySize)
    return Error{"cipher key must be 16 bytes, not " + std::to_string(key.size())};
  if (iv.size() != Cipher::kBlockSize)
    return Error{"initialization vector must be 16 bytes, not " + std::to_string(iv.size())};
  return Status::Ok();
}

// mbed TLS keeps the key schedule in a context that must be freed on every path.
class AesContext {
 public:
  AesContext() { mbedtls_aes_init(&context_); }
  ~AesContext() { mbedtls_aes_free(&context_); }
  // A copy would make two destructors free the same context.
  AesContext(const AesContext&) = delete;
  AesContext& operator=(const AesContext&) = delete;
  mbedtls_aes_context* get() { return &context_; }

 private:
  mbedtls_aes_context context_;
};

// mbed TLS takes the key length in bits: 16 * 8 = 128.
constexpr unsigned kKeyBits = Cipher::kKeySize * 8;

}  // namespace

Result<Cipher::Bytes> Cipher::RandomBytes(std::size_t count) {
  Bytes bytes(count);
  // A count of 600 is filled in pieces of 256, 256 and 88 bytes; a count of 0 gives an empty
  // result without asking the system.
  for (std::size_t at = 0; at < count; at += kEntropyChunk) {
    std::size_t length = std::min(kEntropyChunk, count - at);
    if (getentropy(bytes.data() + at, length) != 0)
      return Error{std::string("no secure random bytes: ") + std::strerror(errno)};
  }
  return bytes;
}

Result<Cipher::Bytes> Cipher::EncryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                         std::span<const std::uint8_t> plaintext) {
  if (Status sizes = CheckSizes(key, iv); !sizes.ok()) return sizes.error();
  // PKCS #7: always at least one byte of fill, up to a whole block.
  const std::size_t fill = kBlockSize - plaintext.size() % kBlockSize;
  Bytes padded(plaintext.begin(), plaintext.end());
  // Each fill byte holds the fill length, which is how DecryptCbc knows what to cut. 20 bytes get
  // 12 bytes of value 12, making 32; 32 bytes get a whole block of 16, making 48.
  padded.insert(padded.end(), fill, static_cast<std::uint8_t>(fill));

  AesContext context;
  if (mbedtls_aes_setkey_enc(context.get(), key.data(), kKeyBits) != 0) return Error{"cannot set the cipher key"};
  // The cipher call overwrites the vector as it chains blocks, so it works on a copy and the
  // caller's stays unchanged.
  std::uint8_t chain[kBlockSize];
  std::copy(iv.begin(), iv.end(), chain);
  Bytes output(padded.size());
  if (mbedtls_aes_crypt_cbc(context.get(), MBEDTLS_AES_ENCRYPT, padded.size(), chain, padded.data(),
                            output.data()) != 0)
    return Error{"cipher failed"};
  return output;
}

Result<Cipher::Bytes> Cipher::DecryptCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                         std::span<const std::uint8_t> ciphertext) {
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0)
    return Error{"ciphertext of " + std::to_string(ciphertext.size()) + " bytes is not a whole number of blocks"};
  if (Status sizes = CheckSizes(key, iv); !sizes.ok()) return sizes.error();

  AesContext context;
  // Decryption needs its own key schedule; the one from setkey_enc would not undo the cipher.
  if (mbedtls_aes_setkey_dec(context.get(), key.data(), kKeyBits) != 0) return Error{"cannot set the cipher key"};
  std::uint8_t chain[kBlockSize];
  std::copy(iv.begin(), iv.end(), chain);
  Bytes output(ciphertext.size());
  if (mbedtls_aes_crypt_cbc(context.get(), MBEDTLS_AES_DECRYPT, ciphertext.size(), chain, ciphertext.data(),
                            output.data()) != 0)
    return Error{"cipher failed"};

  // The output has at least one block, because empty ciphertext was refused above, so back() is
  // valid.
  const std::uint8_t fill = output.back();
  const bool fillFits = fill >= 1 && fill <= kBlockSize;
  // The range test must come first: a fill of 200 on a 16-byte output would otherwise start the
  // scan before the buffer.
  if (!fillFits || !std::all_of(output.end() - fill, output.end(), [fill](std::uint8_t b) { return b == fill; }))
    return Error{"bad padding: the data is damaged or the key is wrong"};
  output.resize(output.size() - fill);
  return output;
}

Result<std::string> Cipher::EncryptText(std::string_view key, std::string_view text) {
  Result<Bytes> iv = RandomBytes(kBlockSize);
  if (!iv.ok()) return iv.error();
  Result<Bytes> ciphertext = EncryptCbc(AsBytes(key), iv.value(), AsBytes(text));
  if (!ciphertext.ok()) return ciphertext.error();
  // The vector is moved only after EncryptCbc has used it. It goes in front because DecryptSealed
  // takes the first 16 bytes as the vector.
  Bytes joined = std::move(iv).value();
  joined.insert(joined.end(), ciphertext.value().begin(), ciphertext.value().end());
  return Base64Encode(joined);
}

Result<std::string> Cipher::DecryptText(std::string_view key, std::string_view base64) {
  Result<Bytes> decoded = Base64Decode(base64);
  if (!decoded.ok()) return decoded.error();
  return DecryptSealed(key, decoded.value());
}

Result<std::string> Cipher::DecryptSealed(std::string_view key, std::span<const std::uint8_t> sealed) {
  // Even an empty text is padded to one block, so the shortest valid input is 16 + 16 = 32 bytes.
  // The check also keeps first() and subspan() within bounds.
  if (sealed.size() < 2 * kBlockSize)
    return Error{"enciphered data of " + std::to_string(sealed.size()) +
                 " bytes is too short for a vector and one block"};
  Result<Bytes> plain = DecryptCbc(AsBytes(key), sealed.first(kBlockSize), sealed.subspan(kBlockSize));
  if (!plain.ok()) return plain.error();
  std::string text(plain.value().begin(), plain.value().end());
  // EncryptText adds no mark, so a text that began with one comes back three bytes shorter than it
  // went in.
  if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

}  // namespace eng
