/*
 * Checks text in one forward pass: the lead byte gives the length of a sequence, each continuation
 * byte adds six bits, and the finished code point is tested last.
 */
#include "engine/platform/utf8.h"

#include <cstdint>

namespace eng {
namespace {

struct Sequence {
  std::size_t length;      // 0: not a valid lead byte
  std::uint32_t leadMask;  // payload bits of the lead byte
  std::uint32_t minimum;   // smallest code point that needs this length
};

Sequence SequenceFor(std::uint8_t lead) {
  if ((lead & 0xE0) == 0xC0) return {2, 0x1F, 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, 0x0F, 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, 0x07, 0x10000};
  return {0, 0, 0};
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    Sequence sequence = SequenceFor(lead);
    if (sequence.length == 0) return false;
    std::size_t length = sequence.length;
    std::uint32_t code = lead & sequence.leadMask;
    // Written as a subtraction so that it cannot overflow; it must precede the loop, which would
    // otherwise read past a truncated text.
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // For example, C0 80 decodes to 0, below the minimum 0x80 for two bytes, and ED A0 80 decodes
    // to the surrogate 0xD800.
    if (code < sequence.minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace eng
