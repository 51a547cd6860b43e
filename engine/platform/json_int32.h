// The one rule for a 32-bit integer in the JSON files the game reads (chapter files, the
// save file, preferences): a whole number from -2147483648 to 2147483647, written without
// a fraction or an exponent. Anything else is refused with words that say what it is.
// Header only: the puzzle tool reads chapter files without linking the engine.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/result.h"

namespace eng {

// A JSON value as a message shows it: a number or a literal as written, a text quoted and
// cut after a few dozen characters, an array or object by its kind.
inline std::string DescribeJsonValue(const nlohmann::json& value) {
  constexpr std::size_t kShown = 40;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    // Dumped, so that quotes and control characters in a hostile file stay on one line.
    return "the text " + nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return value.dump();
}

// The number, or an error such as "is 1e+30, not a whole number that fits in 32 bits".
inline Result<std::int32_t> ReadJsonInt32(const nlohmann::json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Above 2^63 a signed read would wrap (18446744073709551615 reads as -1), so unsigned
  // values are looked at as such.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= kMin && number <= kMax) return static_cast<std::int32_t>(number);
  }
  return Error{"is " + DescribeJsonValue(value) + ", not a whole number that fits in 32 bits"};
}

}  // namespace eng
