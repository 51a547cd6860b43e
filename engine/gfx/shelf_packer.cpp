#include "engine/gfx/shelf_packer.h"

namespace eng {

ShelfPacker::ShelfPacker(int width, int height, int gap)
    : width_(width), height_(height), gap_(gap), nextShelfY_(gap) {}

std::optional<PixelRect> ShelfPacker::Insert(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const int needWidth = width + gap_;
  // Prefer the lowest shelf that is tall enough without wasting much height;
  // once the page has no room for a new shelf, any shelf that fits will do.
  Shelf* snug = nullptr;
  Shelf* loose = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < height || shelf.usedWidth + needWidth > width_) continue;
    if (!loose || shelf.height < loose->height) loose = &shelf;
    if (shelf.height <= height + height / 2 + 2 && (!snug || shelf.height < snug->height)) {
      snug = &shelf;
    }
  }
  Shelf* best = snug;
  if (!best && gap_ + needWidth <= width_ && nextShelfY_ + height + gap_ <= height_) {
    shelves_.push_back({nextShelfY_, height, gap_});
    nextShelfY_ += height + gap_;
    best = &shelves_.back();
  }
  if (!best) best = loose;
  if (!best) return std::nullopt;
  const PixelRect placed{best->usedWidth, best->y, width, height};
  best->usedWidth += needWidth;
  return placed;
}

}  // namespace eng
