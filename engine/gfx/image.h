// CPU pictures: 8-bit RGBA pixels addressed with (0, 0) at the bottom-left, as
// the game addresses board cells. Memory keeps the top row first, the order of
// PNG files and SDL surfaces, so only the pixel addressing has to flip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace eng {

// One pixel, straight (not premultiplied) alpha.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const Rgba8&) const = default;
};

// Rounds each component to the nearest byte after clamping to [0, 1].
Rgba8 ToRgba8(const Color& color);
Color ToColor(Rgba8 pixel);

// Frees a picture's pixels the way they were allocated.
struct PixelRelease {
  void (*release)(void*) = nullptr;
  void operator()(std::uint8_t* bytes) const { release(bytes); }
};

class Image {
 public:
  // Pictures larger than this on either side are refused when decoding, so a
  // hostile header cannot make us allocate gigabytes.
  static constexpr int kMaxSide = 16384;

  Image() = default;
  // Every pixel starts as `fill`; a non-positive side gives an empty picture.
  Image(int width, int height, Rgba8 fill = {});
  Image(const Image& other);
  Image& operator=(const Image& other);
  // A moved-from picture is empty.
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;

  // Takes over width × height RGBA pixels, rows top first, that `release` frees: a
  // decoder's own buffer becomes the picture without a second copy.
  static Image Adopt(int width, int height, std::uint8_t* pixels, void (*release)(void*));

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Outside the picture reads give transparent black and writes do nothing.
  Rgba8 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba8 pixel);
  void Fill(Rgba8 pixel);
  // Copies `source` with its bottom-left pixel at (x, y); parts outside are cut.
  void Blit(const Image& source, int x, int y);

  // Rows top first, four bytes per pixel in R, G, B, A order.
  const std::uint8_t* Data() const { return pixels_.get(); }
  std::uint8_t* MutableData() { return pixels_.get(); }
  std::size_t ByteSize() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }

  bool operator==(const Image& other) const;

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) * 4;
  }

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<std::uint8_t[], PixelRelease> pixels_;
};

// The picture with its edge pixels repeated once around it (two pixels wider and taller):
// placed on a shared texture, smooth sampling at its edge reads its own colours, never a
// neighbour's. Empty for an empty picture.
Image WithRepeatedEdges(const Image& picture);

// What a PNG or JPEG file holds, read from its header alone: sides and the channels
// stored (1 grey, 2 grey and alpha, 3 colour, 4 colour and alpha).
struct ImageInfo {
  int width = 0;
  int height = 0;
  int channels = 0;
};
// The header's facts, or why the data is no picture or has sides outside 1 to Image::kMaxSide.
Result<ImageInfo> ReadImageInfo(std::span<const std::uint8_t> bytes);

// PNG or JPEG bytes to a picture, or a sentence saying what was wrong.
Result<Image> DecodeImage(std::span<const std::uint8_t> bytes);
// The file's picture, or what was wrong with the path in front.
Result<Image> LoadImageFile(const std::filesystem::path& path);

// PNG bytes of the picture; empty for an empty picture.
std::vector<std::uint8_t> EncodePng(const Image& image);
// Writes a PNG file, or says why it cannot (naming the path).
Status SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace eng
