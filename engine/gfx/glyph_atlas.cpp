#include "engine/gfx/glyph_atlas.h"

#include <algorithm>
#include <cstddef>

namespace eng {

namespace {

Image WhiteWithAlpha(int side, const std::vector<std::uint8_t>& coverage) {
  Image pixels(side, side, Rgba8{255, 255, 255, 0});
  std::uint8_t* rgba = pixels.MutableData();
  for (std::size_t i = 0; i < coverage.size(); ++i) rgba[4 * i + 3] = coverage[i];
  return pixels;
}

}  // namespace

GlyphAtlas::PageData& GlyphAtlas::AddPage(int side) {
  auto coverage = std::make_shared<std::vector<std::uint8_t>>(
      static_cast<std::size_t>(side) * static_cast<std::size_t>(side), std::uint8_t{0});
  auto texture = std::make_unique<Texture>(
      side, side, [side, coverage] { return WhiteWithAlpha(side, *coverage); }, FilterMode::Bilinear);
  pages_.push_back({std::move(coverage), std::move(texture), ShelfPacker(side, side), false});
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
    int side = kPageSide;
    while (side < kMaxPageSide && (side - 2 < width || side - 2 < height)) side *= 2;
    page = &AddPage(side);
    placed = page->packer.Insert(width, height);
    if (!placed) return std::nullopt;
  }
  std::vector<std::uint8_t>& pageCoverage = *page->coverage;
  const auto side = static_cast<std::size_t>(page->texture->Width());
  // The bitmap's first row is its top row: it lands on the slot's highest row, which the
  // page, like a picture in memory, keeps nearer its start.
  const std::size_t topRow = side - static_cast<std::size_t>(placed->y + height);
  for (int row = 0; row < height; ++row) {
    const std::size_t start = (topRow + static_cast<std::size_t>(row)) * side + static_cast<std::size_t>(placed->x);
    std::copy_n(coverage.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                pageCoverage.begin() + static_cast<std::ptrdiff_t>(start));
  }
  // A picture made before this glyph is out of date: the next read makes it again.
  page->texture->ReleasePixels();
  page->dirty = true;
  const Vec2 size = page->texture->Size();
  const Rect uv{static_cast<float>(placed->x) / size.x, static_cast<float>(placed->y) / size.y,
                static_cast<float>(width) / size.x, static_cast<float>(height) / size.y};
  return AtlasSlot{page->texture.get(), *placed, uv};
}

void GlyphAtlas::ApplyChanges() {
  for (PageData& page : pages_) {
    if (!page.dirty) continue;
    page.texture->SourceChanged();
    page.dirty = false;
  }
}

}  // namespace eng
