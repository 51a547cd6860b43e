/*
 * Turns the alpha channel of a PNG into the cells of a nonogram. Bytes are read from disk,
 * checked, decoded and cut down to one alpha byte per pixel; a rectangle of that picture then
 * becomes a puzzle of clues or a solution board. Bad input comes back as a Failure whose text
 * starts with the path or name. Decoded pixel rows count from the bottom while board rows count
 * from the top, so the flips in DecodePicture and BoardFromPicture depend on each other.
 */
#include "tools/nonogram/picture.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "tools/nonogram/game_clues.h"

namespace nonogram {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::string FailureReason() {
  const char* reason = stbi_failure_reason();
  return reason != nullptr ? reason : "unknown fault";
}

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

Picture::Picture(int width, int height, std::vector<std::uint8_t> alpha)
    : width_(width), height_(height), alpha_(std::move(alpha)) {}

// Comparing x with the picture's width minus the rectangle's, instead of adding x and width, keeps
// large values from overflowing int. An empty rectangle passes even at x == width_.
bool Picture::Contains(const PixelRect& rect) const {
  return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
         rect.x <= width_ - rect.width && rect.y <= height_ - rect.height;
}

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return Failure{path.string() + ": no such file"};
  }
  // Tested apart because on some platforms a folder opens as a stream and fails only when read.
  if (std::filesystem::is_directory(path, error)) {
    return Failure{path.string() + ": is a folder, not a file"};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{path.string() + ": cannot be opened"};
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return Failure{path.string() + ": cannot be read"};
  return bytes;
}

Result<Picture> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (!HasPngSignature(bytes)) return Failure{name + ": not a PNG picture"};
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return Failure{name + ": too large to read"};
  }
  // stb_image takes the length as an int, hence the size limit above.
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    return Failure{name + ": damaged PNG (" + FailureReason() + ")"};
  }
  // The header alone gives the channel count, so a picture without alpha is turned down before its
  // pixels are decoded. Two channels are grey with alpha, four are RGBA.
  if (channels != 2 && channels != 4) {
    return Failure{name + ": PNG without an alpha channel; every pixel would be a cell"};
  }
  // Asking for 4 channels expands grey with alpha to RGBA too, so alpha is byte 3 of each pixel
  // below.
  std::unique_ptr<stbi_uc, StbFree> rgba(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
  if (!rgba) return Failure{name + ": damaged PNG (" + FailureReason() + ")"};

  // PNG rows run from the top; the game's pixel rows from the bottom.
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  std::vector<std::uint8_t> alpha(w * h);
  for (std::size_t fileRow = 0; fileRow < h; ++fileRow) {
    // With h = 10, file row 0 lands in y = 9 and file row 9 in y = 0.
    const std::size_t y = h - 1 - fileRow;
    for (std::size_t x = 0; x < w; ++x) alpha[y * w + x] = rgba.get()[(fileRow * w + x) * 4 + 3];
  }
  return Picture(width, height, std::move(alpha));
}

Result<Picture> LoadPicture(const std::filesystem::path& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path);
  if (!bytes.ok()) return Failure{bytes.error().message};
  return DecodePicture(bytes.value(), path.string());
}

Puzzle PuzzleFromPicture(const Picture& picture, const PixelRect& rect) {
  return PuzzleFromGameClues(rect.width, rect.height, [&picture, &rect](int x, int y) {
    return picture.IsCell(rect.x + x, rect.y + y);
  });
}

Board BoardFromPicture(const Picture& picture, const PixelRect& rect) {
  Board board(rect.width, rect.height);
  for (int row = 0; row < rect.height; ++row) {
    // Board row 0 is the rectangle's top pixel row: with rect.y = 10 and height 5, row 0 reads y =
    // 14 and row 4 reads y = 10.
    const int y = rect.y + rect.height - 1 - row;
    for (int column = 0; column < rect.width; ++column) {
      board.Set(column, row, picture.IsCell(rect.x + column, y) ? Cell::Filled : Cell::Empty);
    }
  }
  return board;
}

}  // namespace nonogram
