#include "engine/core/utf8.h"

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
  return {};
}

// One sequence read from text[at]: the bytes it takes (at least one) and the code
// point, or nothing when the sequence is malformed.
struct Sequence {
  std::size_t taken = 1;
  bool valid = false;
  char32_t code = 0;
};

Sequence ReadSequence(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) return {1, true, byte};
  const LeadByte lead = ReadLead(byte);
  if (lead.length == 0) return {};
  char32_t code = lead.bits;
  std::size_t taken = 1;
  while (taken < lead.length && at + taken < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[at + taken]))) {
    code = (code << 6) | (static_cast<unsigned char>(text[at + taken]) & 0x3Fu);
    ++taken;
  }
  const bool valid = taken == lead.length && code >= lead.minimum && code <= 0x10FFFF &&
                     !(code >= 0xD800 && code <= 0xDFFF);
  return {taken, valid, code};
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const Sequence sequence = ReadSequence(text, i);
    out.push_back(sequence.valid ? sequence.code : kReplacementCharacter);
    i += sequence.taken;
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const Sequence sequence = ReadSequence(text, i);
    if (!sequence.valid) return false;
    i += sequence.taken;
  }
  return true;
}

std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t cut = maxBytes;
  while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
  return cut;
}

}  // namespace eng
