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

// The merge of two copies of the flags: a stage is completed (1) when either copy says 1,
// otherwise not (0); as long as the longer copy. A plain OR would turn a local 1 and a
// damaged 2 into 3, which reads as not completed.
std::vector<std::uint8_t> MergeCompletionFlags(const std::vector<std::uint8_t>& local,
                                               const std::vector<std::uint8_t>& other);

// The position of the first byte that is neither 0 nor 1, if any: a copy holding one is
// damaged.
std::optional<std::size_t> FirstDamagedFlag(const std::vector<std::uint8_t>& flags);

// Whether writing `merged` over `cloud` could lose a completion: a damaged cloud byte
// might have been a 1, so it may only be replaced where the merge holds a 1.
bool MergeLosesNothing(const std::vector<std::uint8_t>& cloud, const std::vector<std::uint8_t>& merged);

}  // namespace Utility
