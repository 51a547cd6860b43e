// Completion flags as bytes and as the Base64 text the preference store keeps, the
// data folder, and the merge of two flag arrays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace Utility {

std::string ByteToString(const std::vector<std::uint8_t>& bytes);
// Malformed text is an error result.
eng::Result<std::vector<std::uint8_t>> StringToByte(std::string_view str);

// The persistent data folder.
std::filesystem::path ApplicationPath();

// Bytewise OR; the shorter array contributes zeros beyond its end; none and none give
// none; a missing array counts as empty. Neither argument changes.
std::optional<std::vector<std::uint8_t>> ByteArrayOrCalculation(
    const std::optional<std::vector<std::uint8_t>>& temp,
    const std::optional<std::vector<std::uint8_t>>& temp2);

}  // namespace Utility
