// Base64 with the standard alphabet and "=" fill, without line breaks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace eng {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Spaces, tabs and line breaks between characters are skipped; anything else that is
// not Base64 (a wrong length, a foreign character, misplaced fill) is an error.
Result<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace eng
