/*
 * Packs glyph bitmaps into texture pages and reports where each one landed. Add tries the pages in
 * order, opens a new one when none has room, writes the pixels and marks the page dirty. The
 * upload waits for ApplyChanges, so call that after a batch of Add calls and before drawing the
 * new glyphs.
 */
#include "engine/gfx/glyph_atlas.h"

namespace eng {

GlyphAtlas::PageData& GlyphAtlas::AddPage(int side) {
  Image blank(side, side, Rgba8{255, 255, 255, 0});
  // White even where transparent, so bilinear filtering at a glyph's edge blends only alpha and
  // brings in no dark fringe. The Texture sits on the heap because slots point to it while pages_
  // may reallocate.
  pages_.push_back({std::make_unique<Texture>(std::move(blank), FilterMode::Bilinear),
                    ShelfPacker(side, side), false});
  return pages_.back();
}

std::optional<AtlasSlot> GlyphAtlas::Add(int width, int height,
                                         std::span<const std::uint8_t> coverage) {
  if (width <= 0 || height <= 0 || width > kMaxPageSide - 2 || height > kMaxPageSide - 2 ||
      coverage.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return std::nullopt;
  }
  // Older pages keep serving small glyphs that still fit between others.
  PageData* page = nullptr;
  std::optional<PixelRect> placed;
  for (PageData& candidate : pages_) {
    placed = candidate.packer.Insert(width, height);
    if (placed) {
      page = &candidate;
      break;
    }
  }
  if (!placed) {
    // Doubles until both sides fit with two pixels to spare: a 600 × 40 glyph is too wide for 512
    // and gets a 1024 page.
    int side = kPageSide;
    while (side < kMaxPageSide && (side - 2 < width || side - 2 < height)) side *= 2;
    page = &AddPage(side);
    placed = page->packer.Insert(width, height);
    if (!placed) return std::nullopt;
  }
  Image& pixels = page->texture->MutablePixels();
  // The bitmap's first row is its top row: it lands on the slot's highest row.
  for (int row = 0; row < height; ++row) {
    // For a slot at y = 5 and height 10, row 0 goes to y = 14 and row 9 to y = 5.
    const int y = placed->y + height - 1 - row;
    for (int column = 0; column < width; ++column) {
      const std::uint8_t alpha =
          coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(column)];
      pixels.SetPixel(placed->x + column, y, Rgba8{255, 255, 255, alpha});
    }
  }
  page->dirty = true;
  const Vec2 size = page->texture->Size();
  const Rect uv{static_cast<float>(placed->x) / size.x, static_cast<float>(placed->y) / size.y,
                static_cast<float>(width) / size.x, static_cast<float>(height) / size.y};
  return AtlasSlot{page->texture.get(), *placed, uv};
}

void GlyphAtlas::ApplyChanges() {
  for (PageData& page : pages_) {
    if (!page.dirty) continue;
    page.texture->Apply();
    page.dirty = false;
  }
}

}  // namespace eng
