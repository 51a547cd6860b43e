#include "tools/content_builder/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "tools/content_builder/content_error.h"

namespace content {

Image::Image(int width, int height, Rgba fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

int Image::CellCount() const {
  int count = 0;
  for (const Rgba& p : pixels_) count += p.a != 0 ? 1 : 0;
  return count;
}

Image Image::Crop(int x, int row, int width, int height) const {
  Image out(width, height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) out.At(c, r) = At(x + c, row + r);
  return out;
}

void Image::Blit(const Image& source, int x, int row) {
  for (int r = 0; r < source.Height(); ++r)
    for (int c = 0; c < source.Width(); ++c) At(x + c, row + r) = source.At(c, r);
}

Image LoadPng(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (data == nullptr) {
    const char* reason = stbi_failure_reason();
    throw ContentError(path, std::string("cannot read picture (") +
                                 (reason != nullptr ? reason : "unknown reason") + ")");
  }
  Image image(width, height);
  std::memcpy(&image.At(0, 0), data, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(data);
  return image;
}

void SavePng(const Image& image, const std::string& path) {
  static_assert(sizeof(Rgba) == 4);
  if (stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, image.Pixels().data(),
                     image.Width() * 4) == 0) {
    throw ContentError(path, "cannot write picture");
  }
}

}  // namespace content
