// Files for the tool tests: a temporary folder that cleans up after itself, and writers
// for the PNG and text fixtures the tests make on the fly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nonogram::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void WriteText(const std::filesystem::path& path, const std::string& text);

// `pixels` hold `channels` bytes per pixel, top row first, as PNG stores them.
void WritePng(const std::filesystem::path& path, int width, int height, int channels,
              const std::vector<std::uint8_t>& pixels);

// Rows top first: '#' an opaque pixel, '.' a fully transparent one, '1' alpha 1 of 255.
void WritePicture(const std::filesystem::path& path, const std::vector<std::string>& rows);

}  // namespace nonogram::testing
