// The one rule for a 32-bit integer in the JSON files the game reads (chapter files, the
// save file, preferences): a whole number from -2147483648 to 2147483647, written without
// a fraction or an exponent. Anything else is refused with words that say what it is.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/result.h"

namespace eng {

// The number, or an error such as "is 1e+30, not a whole number that fits in 32 bits".
Result<std::int32_t> ReadJsonInt32(const nlohmann::json& value);

// A JSON value as a message shows it: a number or a literal as written, a text quoted and
// cut after a few dozen characters, an array or object by its kind.
std::string DescribeJsonValue(const nlohmann::json& value);

}  // namespace eng
