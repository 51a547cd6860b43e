// Stage pictures: PNG files read as the game reads them. A pixel whose alpha is not 0 is a
// cell to colour, and pixel (0, 0) is the bottom-left one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "nonogram/puzzle.h"
#include "nonogram/result.h"

namespace nonogram {

struct PixelRect {
  int x = 0;  // left edge, from the picture's left
  int y = 0;  // bottom edge, from the picture's bottom
  int width = 0;
  int height = 0;
};

class Picture {
 public:
  // `alpha` holds one value per pixel, bottom row first, each row left to right.
  Picture(int width, int height, std::vector<std::uint8_t> alpha);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint8_t Alpha(int x, int y) const {
    return alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)];
  }
  bool IsCell(int x, int y) const { return Alpha(x, y) != 0; }
  PixelRect Whole() const { return {0, 0, width_, height_}; }
  bool Contains(const PixelRect& rect) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> alpha_;
};

// Fails with one line naming `name` when the bytes are not a PNG with an alpha channel
// (a picture without one would make every pixel a cell).
Result<Picture> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& name);
Result<Picture> LoadPicture(const std::filesystem::path& path);

bool HasPngSignature(std::span<const std::uint8_t> bytes);

// Reads a whole file; fails with one line when it cannot.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// The clues of a rectangle of the picture, computed by the game's own rules. The
// rectangle must lie inside the picture.
Puzzle PuzzleFromPicture(const Picture& picture, const PixelRect& rect);

// The rectangle as a finished board (row 0 at the top).
Board BoardFromPicture(const Picture& picture, const PixelRect& rect);

}  // namespace nonogram
