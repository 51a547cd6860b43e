// Album and picture names from game texts made into single, harmless file-name parts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr std::size_t kMaxGalleryNameBytes = 200;

// Path separators and control characters become '_'; leading dots and spaces and
// trailing dots and spaces go (no hidden files, no "." or ".."); the result is cut to
// kMaxGalleryNameBytes without splitting a UTF-8 character. An empty result is `fallback`.
std::string GalleryFileName(std::string_view name, std::string_view fallback);

}  // namespace eng
