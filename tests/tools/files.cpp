/*
 * Writes the text and PNG fixtures the tool tests read. A picture drawn as text becomes RGBA
 * bytes, which go through the general PNG writer. Failures that the writers detect are thrown, so
 * they stop the test at its setup.
 */
#include "tests/tools/files.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace nonogram::testing {

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A failed open leaves the stream in a failed state too, so this check covers both opening and
  // writing.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WritePng(const std::filesystem::path& path, int width, int height, int channels,
              const std::vector<std::uint8_t>& pixels) {
  std::filesystem::create_directories(path.parent_path());
  // The last argument is the row stride in bytes; rows are packed without padding.
  if (stbi_write_png(path.string().c_str(), width, height, channels, pixels.data(),
                     width * channels) == 0) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void WritePicture(const std::filesystem::path& path, const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  // Rows must be equally long, since their pixels are simply appended.
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  std::vector<std::uint8_t> pixels;
  for (const std::string& row : rows) {
    for (char c : row) {
      const std::uint8_t alpha = c == '#' ? 255 : c == '1' ? 1 : 0;
      // Transparent pixels keep a colour, which must not make them cells.
      pixels.insert(pixels.end(), {200, 40, 40, alpha});
    }
  }
  WritePng(path, width, height, 4, pixels);
}

}  // namespace nonogram::testing
