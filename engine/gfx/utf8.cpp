/*
 * Decodes UTF-8 into code points in one pass, putting a replacement character in place of
 * malformed input instead of failing.
 */
#include "engine/gfx/utf8.h"

#include <cstddef>

namespace eng {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What a lead byte promises: the sequence length, its payload bits and the
// smallest code point that needs this length (shorter forms are overlong).
struct LeadByte {
  std::size_t length = 0;
  char32_t bits = 0;
  char32_t minimum = 0;
};

LeadByte ReadLead(unsigned char byte) {
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
  // Length 0 marks a byte that can't start a sequence, such as a stray continuation byte.
  return {};
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out.push_back(byte);
      ++i;
      continue;
    }
    const LeadByte lead = ReadLead(byte);
    if (lead.length == 0) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    char32_t code = lead.bits;
    std::size_t taken = 1;
    while (taken < lead.length && i + taken < text.size() &&
           IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3Fu);
      ++taken;
    }
    // Rejects sequences cut short, overlong forms, surrogates and values past the Unicode range.
    // C0 80 decodes to 0, below the minimum 0x80.
    const bool valid = taken == lead.length && code >= lead.minimum && code <= 0x10FFFF &&
                       !(code >= 0xD800 && code <= 0xDFFF);
    out.push_back(valid ? code : kReplacementCharacter);
    // Skips only the bytes taken, so the one that broke a sequence is read afresh: E2 82 41 gives
    // one replacement, then "A".
    i += taken;
  }
  return out;
}

}  // namespace eng
