// Files for the tool tests: a temporary folder that cleans up after itself, and writers
// for the PNG and text fixtures the tests make on the fly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace nonogram::testing {

using TempDir = eng::testing::TempFolder;

void WriteText(const std::filesystem::path& path, const std::string& text);

// `pixels` hold `channels` bytes per pixel, top row first, as PNG stores them.
void WritePng(const std::filesystem::path& path, int width, int height, int channels,
              const std::vector<std::uint8_t>& pixels);

// Rows top first: '#' an opaque pixel, '.' a fully transparent one, '1' alpha 1 of 255.
void WritePicture(const std::filesystem::path& path, const std::vector<std::string>& rows);

}  // namespace nonogram::testing
