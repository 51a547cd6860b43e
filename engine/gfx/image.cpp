/*
 * Keeps RGBA pictures in heap memory, turns PNG or JPEG bytes into them and writes them out as
 * PNG. Pixels travel with the function that frees them, so a buffer allocated here and one taken
 * over from a decoder have the same kind of owner. Loading checks the header, offers the bytes to
 * the RGBA PNG decoder and falls back to stb when that one declines; saving encodes in memory
 * before the file is opened. An empty picture has both sides zero and no pixels, and the code
 * relies on these going together.
 */
#include "engine/gfx/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <optional>
#include <utility>

#include "engine/gfx/png_rgba_decoder.h"
#include "engine/gfx/read_file.h"

namespace eng {
namespace {

std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Uses malloc because pictures made here are released with std::free, which new[] would not match.
// Never returns null.
std::uint8_t* AllocatePixels(std::size_t bytes) {
  auto* pixels = static_cast<std::uint8_t*>(std::malloc(bytes));
  if (!pixels) throw std::bad_alloc();
  return pixels;
}

}  // namespace

Rgba8 ToRgba8(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Rgba8 pixel) { return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a); }

Image::Image(int width, int height, Rgba8 fill) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_ = {AllocatePixels(ByteSize()), PixelRelease{std::free}};
  Fill(fill);
}

Image::Image(const Image& other) : width_(other.width_), height_(other.height_) {
  if (!other.pixels_) return;
  pixels_ = {AllocatePixels(ByteSize()), PixelRelease{std::free}};
  std::memcpy(pixels_.get(), other.pixels_.get(), ByteSize());
}

Image& Image::operator=(const Image& other) {
  // The copy is complete before anything here changes, so a failed allocation leaves this picture
  // as it was.
  if (this != &other) *this = Image(other);
  return *this;
}

// The release function moves along with the pixels, and the zeroed sides keep the source from
// claiming pixels it no longer has.
Image::Image(Image&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

Image& Image::operator=(Image&& other) noexcept {
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  return *this;
}

Image Image::Adopt(int width, int height, std::uint8_t* pixels, void (*release)(void*)) {
  Image image;
  if (!pixels) return image;
  // Ownership starts before the sides are looked at, so pixels that come with a non-positive side
  // are still released, by the reset below. `release` must not be null when there are pixels.
  image.pixels_ = {pixels, PixelRelease{release}};
  if (width > 0 && height > 0) {
    image.width_ = width;
    image.height_ = height;
  } else {
    image.pixels_.reset();
  }
  return image;
}

// Two empty pictures are equal without calling memcmp, which must not be given their null
// pointers.
bool Image::operator==(const Image& other) const {
  return width_ == other.width_ && height_ == other.height_ &&
         (ByteSize() == 0 || std::memcmp(pixels_.get(), other.pixels_.get(), ByteSize()) == 0);
}

Rgba8 Image::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return {};
  // Offset flips the row: in a picture 3 wide and 2 high, (1, 0) lies in the second stored row, at
  // byte (1 * 3 + 1) * 4 = 16.
  const std::uint8_t* p = pixels_.get() + Offset(x, y);
  return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Rgba8 pixel) {
  if (!Contains(x, y)) return;
  std::uint8_t* p = pixels_.get() + Offset(x, y);
  p[0] = pixel.r;
  p[1] = pixel.g;
  p[2] = pixel.b;
  p[3] = pixel.a;
}

void Image::Fill(Rgba8 pixel) {
  for (std::size_t i = 0; i < ByteSize(); i += 4) {
    pixels_[i] = pixel.r;
    pixels_[i + 1] = pixel.g;
    pixels_[i + 2] = pixel.b;
    pixels_[i + 3] = pixel.a;
  }
}

// Replaces pixels, alpha included, with no blending. The target range is cut at both ends: a
// source 4 wide at x = -1 on a picture 10 wide fills columns 0 to 2, starting from source column
// 1.
void Image::Blit(const Image& source, int x, int y) {
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(width_, x + source.width_);
  const int y1 = std::min(height_, y + source.height_);
  if (x0 >= x1 || y0 >= y1) return;
  const auto rowBytes = static_cast<std::size_t>(x1 - x0) * 4;
  for (int row = y0; row < y1; ++row) {
    std::memcpy(pixels_.get() + Offset(x0, row), source.pixels_.get() + source.Offset(x0 - x, row - y), rowBytes);
  }
}

// Clamping gives the border its colours: for a picture 3 wide, output columns 0 to 4 read columns
// 0, 0, 1, 2, 2. The empty case leaves first because std::clamp needs an upper bound, here side -
// 1, that is not below 0.
Image WithRepeatedEdges(const Image& picture) {
  if (picture.Empty()) return {};
  const int width = picture.Width(), height = picture.Height();
  Image out(width + 2, height + 2);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x)
      out.SetPixel(x, y, picture.GetPixel(std::clamp(x - 1, 0, width - 1), std::clamp(y - 1, 0, height - 1)));
  return out;
}

Result<ImageInfo> ReadImageInfo(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return Error{"picture data is empty"};
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return Error{"picture data is too large"};
  }
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    return Error{std::string("not a readable PNG or JPEG picture (") + stbi_failure_reason() + ")"};
  }
  if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
    return Error{"picture is " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels; each side must be from 1 to " + std::to_string(Image::kMaxSide)};
  }
  return ImageInfo{width, height, channels};
}

Result<Image> DecodeImage(std::span<const std::uint8_t> bytes) {
  // The header is checked first, so a picture with too long a side is refused before memory for
  // its pixels is allocated.
  if (const Result<ImageInfo> info = ReadImageInfo(bytes); !info) return info.error();
  // The content builder's pictures take the lean way; any other picture stb's own.
  if (std::optional<Result<Image>> lean = DecodeRgbaPng(bytes)) return std::move(*lean);
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file stores; `channels` still receives the file's own
  // count.
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (!decoded) return Error{std::string("picture data is damaged (") + stbi_failure_reason() + ")"};
  return Image::Adopt(width, height, decoded, stbi_image_free);
}

Result<Image> LoadImageFile(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return bytes.error();
  auto image = DecodeImage(bytes.value());
  if (!image) return Error{path.string() + ": " + image.error().message};
  return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> png;
  if (image.Empty()) return png;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
  };
  const int ok = stbi_write_png_to_func(append, &png, image.Width(), image.Height(), 4,
                                        image.Data(), image.Width() * 4);
  if (!ok) png.clear();
  return png;
}

Status SavePng(const Image& image, const std::filesystem::path& path) {
  if (image.Empty()) return Error{"cannot save an empty picture to " + path.string()};
  const auto png = EncodePng(image);
  if (png.empty()) return Error{"cannot encode the picture for " + path.string()};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return Error{"cannot create " + path.string()};
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes what is still buffered, so the check after it also catches a write that fails
  // only then.
  out.close();
  if (!out) return Error{"cannot write " + path.string()};
  return Status::Ok();
}

}  // namespace eng
