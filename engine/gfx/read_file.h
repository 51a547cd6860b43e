// Whole-file reads for the picture and font loaders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The file's bytes, or nothing with a message naming the path in `error`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::string* error = nullptr);

}  // namespace eng
