#include "engine/platform/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

// OpenSSL's block functions take int lengths; work in pieces that stay well inside.
constexpr std::size_t kEncodeChunk = 3 * 1024 * 256;  // a multiple of 3
constexpr std::size_t kDecodeChunk = 4 * 1024 * 256;  // a multiple of 4

bool IsBase64Letter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/';
}

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::vector<unsigned char> buffer(kEncodeChunk / 3 * 4 + 1);
  for (std::size_t at = 0; at < bytes.size(); at += kEncodeChunk) {
    std::size_t length = std::min(kEncodeChunk, bytes.size() - at);
    int written = EVP_EncodeBlock(buffer.data(), bytes.data() + at, static_cast<int>(length));
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
  }
  return out;
}

Result<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (!IsSkippedSpace(c)) compact.push_back(c);

  if (compact.size() % 4 != 0)
    return Error{"not Base64: its length (" + std::to_string(compact.size()) + ") is not a multiple of 4"};
  std::size_t fill = 0;
  if (!compact.empty() && compact.back() == '=') fill = compact[compact.size() - 2] == '=' ? 2 : 1;
  for (std::size_t i = 0; i < compact.size() - fill; ++i) {
    if (!IsBase64Letter(compact[i]))
      return Error{"not Base64: unexpected character at position " + std::to_string(i)};
  }

  std::vector<std::uint8_t> out(compact.size() / 4 * 3);
  std::size_t produced = 0;
  for (std::size_t at = 0; at < compact.size(); at += kDecodeChunk) {
    std::size_t length = std::min(kDecodeChunk, compact.size() - at);
    int written = EVP_DecodeBlock(out.data() + produced,
                                  reinterpret_cast<const unsigned char*>(compact.data() + at),
                                  static_cast<int>(length));
    if (written < 0) return Error{"not Base64"};
    produced += static_cast<std::size_t>(written);
  }
  // The block decoder writes zero bytes for the fill characters.
  out.resize(produced - fill);
  return out;
}

}  // namespace eng
