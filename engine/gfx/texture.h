// A picture the renderer can draw: CPU pixels that code reads and writes, and
// a GPU copy that renderers refresh lazily, only after Apply().
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/gfx/image.h"

namespace eng {

enum class FilterMode {
  Point,     // sharp texels at any scale: board pictures, cell art
  Bilinear,  // smooth scaling: photos, glyphs
};

class Texture {
 public:
  // A transparent black picture; non-positive sides give an empty texture.
  Texture(int width, int height, FilterMode filter = FilterMode::Bilinear);
  explicit Texture(Image pixels, FilterMode filter = FilterMode::Bilinear);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode filter) { filter_ = filter; }

  // (0, 0) is the bottom-left pixel. Reads outside give transparent black,
  // writes outside are ignored. Writes reach the screen only after Apply().
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // A block of pixels row by row from the bottom, each row left to right.
  std::vector<Color> GetPixels(int x, int y, int width, int height) const;
  // Returns false (and changes nothing) when `colors` does not hold
  // width × height entries.
  bool SetPixels(int x, int y, int width, int height, std::span<const Color> colors);

  const Image& Pixels() const { return pixels_; }
  // Direct access for bulk writers (atlas, picture cutting); Apply() afterwards.
  Image& MutablePixels() { return pixels_; }

  // Marks the current pixels for upload; the next draw sends them to the GPU.
  void Apply();

  // How many times Apply() was called: the uploads the game asked for.
  std::uint64_t UploadCount() const { return uploadCount_; }
  // How many times a renderer actually sent the pixels to its GPU copy.
  std::uint64_t GpuUploadCount() const { return gpuUploadCount_; }

  // For renderers: a unique id, the version of the pixels to show, whether
  // this texture still exists, and the note that an upload happened.
  std::uint64_t Id() const { return id_; }
  std::uint64_t ContentVersion() const { return contentVersion_; }
  LifetimeToken Token() const { return lifetime_.Token(); }
  void NoteGpuUpload() const { ++gpuUploadCount_; }

 private:
  Image pixels_;
  FilterMode filter_;
  std::uint64_t id_;
  // Starts at 1 so that a new texture uploads on its first draw.
  std::uint64_t contentVersion_ = 1;
  std::uint64_t uploadCount_ = 0;
  mutable std::uint64_t gpuUploadCount_ = 0;
  Lifetime lifetime_;
};

}  // namespace eng
