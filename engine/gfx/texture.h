// A picture the renderer can draw: CPU pixels that code reads and writes, and
// a GPU copy that renderers refresh lazily, only after Apply().
//
// A texture made from a pixel source (a file's bytes, a drawing routine) has its pixels
// made the first time they are needed and may let them go once a renderer holds its own
// copy: a picture that is only drawn then costs memory once, on the GPU side.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/core/vec.h"
#include "engine/gfx/image.h"

namespace eng {

enum class FilterMode {
  Point,     // sharp texels at any scale: board pictures, cell art
  Bilinear,  // smooth scaling: photos, glyphs
};

// Makes a picture's pixels again, the same every time.
using PixelSource = std::function<Image()>;

class Texture {
 public:
  // A transparent black picture; non-positive sides give an empty texture.
  Texture(int width, int height, FilterMode filter = FilterMode::Bilinear);
  explicit Texture(Image pixels, FilterMode filter = FilterMode::Bilinear);
  // A `width` × `height` picture whose pixels `source` makes on first use. A source that
  // gives a picture of other sides (or none) leaves the texture transparent, with an error.
  Texture(int width, int height, PixelSource source, FilterMode filter = FilterMode::Bilinear);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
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

  // Made from the source first when they are not in memory.
  const Image& Pixels() const;
  // Direct access for bulk writers (atlas, picture cutting); Apply() afterwards. Writing
  // parts the texture from its source: its pixels stay in memory from then on.
  Image& MutablePixels();

  // Whether the pixels can be let go and made again.
  bool HasSource() const { return static_cast<bool>(source_); }
  // Whether the pixels are in memory now.
  bool HoldsPixels() const { return !pixels_.Empty() || width_ == 0 || height_ == 0; }
  // Lets the pixels go when the source can make them again; for renderers that keep
  // their own copy and for readers done with a picture. Nothing for other textures.
  void ReleasePixels() const;
  // How many times the source made the pixels.
  std::uint64_t SourceRuns() const { return sourceRuns_; }

  // Marks the current pixels for upload; the next draw sends them to the GPU.
  void Apply();
  // What the source makes has changed (a glyph page that keeps its own coverage): pixels
  // made before are dropped, and the next draw makes and uploads them again.
  void SourceChanged();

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
  int width_;
  int height_;
  mutable Image pixels_;
  PixelSource source_;
  mutable std::uint64_t sourceRuns_ = 0;
  FilterMode filter_;
  std::uint64_t id_;
  // Starts at 1 so that a new texture uploads on its first draw.
  std::uint64_t contentVersion_ = 1;
  std::uint64_t uploadCount_ = 0;
  mutable std::uint64_t gpuUploadCount_ = 0;
  Lifetime lifetime_;
};

}  // namespace eng
