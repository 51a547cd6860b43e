// Whole-file reads for the picture and font loaders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/result.h"

namespace eng {

// The file's bytes, or a message naming the path.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace eng
