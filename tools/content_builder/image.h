// A small RGBA picture kept the way PNG files store it: rows from the top. Only the
// catalogue writer turns rows into the game's bottom-left picture coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // (x, row) with row 0 the top row.
  Rgba& At(int x, int row) { return pixels_[Index(x, row)]; }
  const Rgba& At(int x, int row) const { return pixels_[Index(x, row)]; }
  bool IsCell(int x, int row) const { return At(x, row).a != 0; }
  int CellCount() const;

  Image Crop(int x, int row, int width, int height) const;
  void Blit(const Image& source, int x, int row);

  const std::vector<Rgba>& Pixels() const { return pixels_; }

 private:
  std::size_t Index(int x, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

// Both throw ContentError naming the path on failure.
Image LoadPng(const std::string& path);
void SavePng(const Image& image, const std::string& path);

}  // namespace content
