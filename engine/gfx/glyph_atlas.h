// Glyph pictures packed into pages of texture. The atlas grows by adding
// pages, so a glyph never moves and every laid-out text keeps valid texture
// coordinates.
//
// Pages are kPageSide square (1 MiB of RGBA each): a phone-sized run's glyphs in
// any language fit one page, and the largest screens need two or three, so a
// page's texts draw from one or two textures while no half-empty large page is
// held. A glyph
// too large for a page gets a page of its own size, up to kMaxPageSide.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/gfx/shelf_packer.h"
#include "engine/gfx/texture.h"

namespace eng {

// Where one glyph picture lives.
struct AtlasSlot {
  const Texture* page = nullptr;
  PixelRect pixels;
  Rect uv;
};

class GlyphAtlas {
 public:
  static constexpr int kPageSide = 512;
  static constexpr int kMaxPageSide = 2048;

  // Stores a coverage bitmap (`width` × `height` bytes, top row first, as
  // rasterisers produce it); the page's texture shows it as white pixels whose alpha is
  // the coverage.
  // Nothing when the bitmap is larger than a page.
  std::optional<AtlasSlot> Add(int width, int height, std::span<const std::uint8_t> coverage);

  // Applies every page changed since the last call (one upload per page).
  void ApplyChanges();

  std::size_t PageCount() const { return pages_.size(); }
  const Texture& Page(std::size_t index) const { return *pages_[index].texture; }

 private:
  // A page keeps one byte of coverage a pixel, top row first as pictures are in memory; its texture makes the
  // white pixels whose alpha is that coverage only to upload them, and the renderer lets
  // them go again, so a page costs a quarter of its colour picture between uploads.
  struct PageData {
    std::shared_ptr<std::vector<std::uint8_t>> coverage;
    std::unique_ptr<Texture> texture;
    ShelfPacker packer;
    bool dirty = false;
  };

  PageData& AddPage(int side);

  std::vector<PageData> pages_;
};

}  // namespace eng
