/*
 * Holds a picture's pixels, either given outright or made on demand by a source. Pixels() runs the
 * source when nothing is in memory, ReleasePixels() drops what can be made again, and writing cuts
 * the source off for good. Renderers notice changes through the content version, which Apply()
 * raises.
 */
#include "engine/gfx/texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

std::uint64_t NextTextureId() {
  // Only uniqueness matters, so relaxed order is enough. Renderers key their copies by this id,
  // and a repeated one would show another texture's picture.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Texture::Texture(int width, int height, FilterMode filter)
    : Texture(Image(width, height), filter) {}

Texture::Texture(Image pixels, FilterMode filter)
    : width_(pixels.Width()), height_(pixels.Height()), pixels_(std::move(pixels)), filter_(filter),
      id_(NextTextureId()) {}

Texture::Texture(int width, int height, PixelSource source, FilterMode filter)
    : width_(std::max(0, width)), height_(std::max(0, height)), source_(std::move(source)), filter_(filter),
      id_(NextTextureId()) {
  // One empty side empties both; HoldsPixels() is then true and the source never runs.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
}

const Image& Texture::Pixels() const {
  if (HoldsPixels() || !source_) return pixels_;
  ++sourceRuns_;
  Image made = source_();
  if (made.Width() != width_ || made.Height() != height_) {
    Log::Error("Texture: its source gave a " + std::to_string(made.Width()) + " x " + std::to_string(made.Height()) +
               " picture for a " + std::to_string(width_) + " x " + std::to_string(height_) +
               " texture; it stays transparent");
    // The blank picture counts as held, so the source is not run again until the pixels are
    // released.
    made = Image(width_, height_);
  }
  pixels_ = std::move(made);
  return pixels_;
}

Image& Texture::MutablePixels() {
  // The pixels must be made before the source is dropped, or they would be lost.
  if (!HoldsPixels()) Pixels();
  source_ = nullptr;
  return pixels_;
}

void Texture::ReleasePixels() const {
  if (source_) pixels_ = Image();
}

Color Texture::GetPixel(int x, int y) const { return ToColor(Pixels().GetPixel(x, y)); }

void Texture::SetPixel(int x, int y, const Color& color) { MutablePixels().SetPixel(x, y, ToRgba8(color)); }

std::vector<Color> Texture::GetPixels(int x, int y, int width, int height) const {
  std::vector<Color> colors;
  if (width <= 0 || height <= 0) return colors;
  colors.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      colors.push_back(GetPixel(x + column, y + row));
    }
  }
  return colors;
}

bool Texture::SetPixels(int x, int y, int width, int height, std::span<const Color> colors) {
  // Negative sides are refused first, since the casts would turn them into huge sizes.
  if (width < 0 || height < 0 ||
      colors.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Log::Error("Texture::SetPixels: " + std::to_string(colors.size()) + " colours given for a " +
               std::to_string(width) + " x " + std::to_string(height) + " block");
    return false;
  }
  std::size_t i = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // A pixel outside the texture still uses up its colour, which keeps the rest in step.
      SetPixel(x + column, y + row, colors[i++]);
    }
  }
  return true;
}

void Texture::SourceChanged() {
  // A texture without a source keeps its pixels, as nothing could make them again.
  if (source_) pixels_ = Image();
  Apply();
}

// Several calls before one draw cost a single upload, because the renderer only compares versions.
void Texture::Apply() {
  ++uploadCount_;
  ++contentVersion_;
}

}  // namespace eng
