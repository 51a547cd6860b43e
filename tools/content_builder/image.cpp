/*
 * Implements the pixel grid's whole-picture operations and moves pictures between PNG files and
 * memory through the engine's image type, turning its errors into ContentError.
 */
#include "tools/content_builder/image.h"

#include <cstring>

#include "engine/gfx/image.h"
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

// The box must lie inside the picture, since At does no range check.
Image Image::Crop(int x, int row, int width, int height) const {
  Image out(width, height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) out.At(c, r) = At(x + c, row + r);
  return out;
}

// Replaces the target pixels without blending, so transparent source pixels erase what was there.
void Image::Blit(const Image& source, int x, int row) {
  for (int r = 0; r < source.Height(); ++r)
    for (int c = 0; c < source.Width(); ++c) At(x + c, row + r) = source.At(c, r);
}

// Both pictures keep rows top first in RGBA bytes, so a copy converts them.
Image LoadPng(const std::string& path) {
  const eng::Result<eng::Image> result = eng::LoadImageFile(path);
  if (!result) throw ContentError(path, "cannot read picture (" + result.error().message + ")");
  const eng::Image* loaded = &result.value();
  Image image(loaded->Width(), loaded->Height());
  // An empty picture has no first pixel whose address could be taken.
  if (!image.Empty()) std::memcpy(&image.At(0, 0), loaded->Data(), loaded->ByteSize());
  return image;
}

void SavePng(const Image& image, const std::string& path) {
  // The raw byte copies here and in LoadPng rely on a pixel being exactly four bytes.
  static_assert(sizeof(Rgba) == 4);
  eng::Image out(image.Width(), image.Height());
  if (!image.Empty()) std::memcpy(out.MutableData(), image.Pixels().data(), out.ByteSize());
  if (const eng::Status saved = eng::SavePng(out, path); !saved)
    throw ContentError(path, "cannot write picture (" + saved.error().message + ")");
}

}  // namespace content
