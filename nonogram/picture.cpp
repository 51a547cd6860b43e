/*
 * Turns PNG bytes into a grid of alpha values, and a rectangle of that grid into clues or a
 * finished board. Loading reads the file, checks its signature and channel count, then decodes it
 * and keeps just the alpha. The later steps ask whether a pixel's alpha is other than 0. Pictures
 * count rows from the bottom and boards from the top, so the board is turned over on the way.
 */
#include "nonogram/picture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/gfx/image.h"
#include "nonogram/game_clues.h"

namespace nonogram {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::string ChannelsInWords(int channels) {
  switch (channels) {
    case 1: return "1 channel: grey";
    case 2: return "2 channels: grey and alpha";
    case 3: return "3 channels: colour";
    case 4: return "4 channels: colour and alpha";
    default: return std::to_string(channels) + " channels";
  }
}

}  // namespace

Picture::Picture(int width, int height, std::vector<std::uint8_t> alpha)
    : width_(width), height_(height), alpha_(std::move(alpha)) {}

// Subtracting avoids the overflow that rect.x + rect.width could run into. In a picture 10 wide, a
// rectangle 4 wide may start at 0 to 6; one wider than the picture fails because the right side
// turns negative.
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
  // Given an error code, these tests report trouble without throwing; a path that cannot be
  // examined counts as missing.
  if (!std::filesystem::exists(path, error)) {
    return Failure{path.string() + ": no such file"};
  }
  if (std::filesystem::is_directory(path, error)) {
    return Failure{path.string() + ": is a folder, not a file"};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{path.string() + ": cannot be opened"};
  // Buffer iterators take the bytes as they are, white space included.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return Failure{path.string() + ": cannot be read"};
  return bytes;
}

Result<Picture> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (!HasPngSignature(bytes)) return Failure{name + ": not a PNG picture"};
  // The channel count is looked at first, so a picture without alpha is refused before its pixels
  // are decoded.
  const eng::Result<eng::ImageInfo> info = eng::ReadImageInfo(bytes);
  if (!info) return Failure{name + ": damaged PNG (" + info.error().message + ")"};
  const int channels = info.value().channels;
  if (channels != 2 && channels != 4) {
    return Failure{name + ": PNG without an alpha channel (" + ChannelsInWords(channels) +
                   "); every pixel would be a cell"};
  }
  const eng::Result<eng::Image> image = eng::DecodeImage(bytes);
  if (!image) return Failure{name + ": damaged PNG (" + image.error().message + ")"};

  // Both count rows from the bottom, so pixel (x, y) is the same pixel in each.
  const int width = image.value().Width();
  const int height = image.value().Height();
  const auto w = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> alpha(w * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      alpha[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = image.value().GetPixel(x, y).a;
    }
  }
  return Picture(width, height, std::move(alpha));
}

Result<Picture> LoadPicture(const std::filesystem::path& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path);
  if (!bytes.ok()) return Failure{bytes.error().message};
  return DecodePicture(bytes.value(), path.string());
}

Puzzle PuzzleFromPicture(const Picture& picture, const PixelRect& rect) {
  // Here x and y count from the corner of the rectangle, and y is passed on unflipped, unlike in
  // BoardFromPicture.
  return PuzzleFromGameClues(rect.width, rect.height, [&picture, &rect](int x, int y) {
    return picture.IsCell(rect.x + x, rect.y + y);
  });
}

Board BoardFromPicture(const Picture& picture, const PixelRect& rect) {
  Board board(rect.width, rect.height);
  for (int row = 0; row < rect.height; ++row) {
    // The top board row is the highest y: with rect.y 2 and height 5, row 0 reads y = 6 and row 4
    // reads y = 2.
    const int y = rect.y + rect.height - 1 - row;
    for (int column = 0; column < rect.width; ++column) {
      board.Set(column, row, picture.IsCell(rect.x + column, y) ? Cell::Filled : Cell::Empty);
    }
  }
  return board;
}

}  // namespace nonogram
