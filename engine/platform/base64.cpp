/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit group and cutting it
 * into four 6-bit letters, or the reverse. Encoding indexes the alphabet directly; decoding uses a
 * reverse table built from that alphabet at compile time, so the two cannot drift apart. The
 * decoder validates the whole text before it produces a byte.
 */
#include "engine/platform/base64.h"

#include <array>

namespace eng {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotALetter = -1;

// The table has an entry for every byte value, so a lookup through unsigned char stays in range.
constexpr std::array<int, 256> MakeLetterValues() {
  std::array<int, 256> values{};
  values.fill(kNotALetter);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return values;
}
constexpr std::array<int, 256> kLetterValues = MakeLetterValues();

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = bytes.size() - at;
    std::uint32_t group = static_cast<std::uint32_t>(bytes[at]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(bytes[at + 1]) << 8;
    if (left > 2) group |= bytes[at + 2];
    out.push_back(kAlphabet[(group >> 18) & 63]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    // The two bytes "Ma" (0x4D 0x61) form the group 0x4D6100, cut into 19, 22, 4 and an unused 0:
    // "TWE=".
    out.push_back(left > 1 ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back(left > 2 ? kAlphabet[group & 63] : '=');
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
  // Reading the second-last character is valid because a non-empty text has at least 4 here. At
  // most two '=' count as fill; a third, as in "A===", fails the letter check below.
  if (!compact.empty() && compact.back() == '=') fill = compact[compact.size() - 2] == '=' ? 2 : 1;
  for (std::size_t i = 0; i < compact.size() - fill; ++i) {
    if (kLetterValues[static_cast<unsigned char>(compact[i])] == kNotALetter)
      return Error{"not Base64: unexpected character at position " + std::to_string(i)};
  }

  std::vector<std::uint8_t> out;
  out.reserve(compact.size() / 4 * 3);
  for (std::size_t at = 0; at < compact.size(); at += 4) {
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const int value = kLetterValues[static_cast<unsigned char>(compact[at + i])];
      // Only the fill still lacks a letter value here; it counts as zero bits so that the group
      // keeps its 24 bits.
      group = (group << 6) | static_cast<std::uint32_t>(value == kNotALetter ? 0 : value);
    }
    out.push_back(static_cast<std::uint8_t>(group >> 16));
    out.push_back(static_cast<std::uint8_t>(group >> 8));
    out.push_back(static_cast<std::uint8_t>(group));
  }
  // Drops the bytes that came from fill: "TWE=" decodes to 0x4D 0x61 0x00 and loses the last one.
  out.resize(out.size() - fill);
  return out;
}

}  // namespace eng
