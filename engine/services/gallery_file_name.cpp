/*
 * Cleans a name in a fixed order: replace unsafe bytes, trim the front, cut the length, and trim
 * the end last, since the cut can expose a dot or space.
 */
#include "engine/services/gallery_file_name.h"

#include "engine/core/utf8.h"

namespace eng {
namespace {

// Takes an unsigned char because UTF-8 bytes from 0x80 up would be negative as signed chars and
// count as control characters.
bool IsUnsafe(unsigned char c) {
  return c == '/' || c == '\\' || c < 0x20 || c == 0x7f;
}

}  // namespace

std::string GalleryFileName(std::string_view name, std::string_view fallback) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) out += IsUnsafe(static_cast<unsigned char>(c)) ? '_' : c;

  std::size_t first = out.find_first_not_of(". ");
  if (first == std::string::npos) return std::string(fallback);
  out.erase(0, first);
  out.resize(Utf8CutLength(out, kMaxGalleryNameBytes));
  out.erase(out.find_last_not_of(". ") + 1);
  return out.empty() ? std::string(fallback) : out;
}

}  // namespace eng
