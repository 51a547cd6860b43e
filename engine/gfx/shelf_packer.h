// Places rectangles on a page in horizontal shelves: good enough for glyphs,
// which come in runs of similar heights, and never moves what it placed.
#pragma once

#include <optional>
#include <vector>

namespace eng {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr int xMax() const { return x + width; }
  constexpr int yMax() const { return y + height; }
  constexpr bool operator==(const PixelRect&) const = default;
};

class ShelfPacker {
 public:
  // `gap` empty pixels are kept between rectangles and along the lower and
  // left page edges, so that smooth sampling never reads a neighbour.
  ShelfPacker(int width, int height, int gap = 1);

  // Where a width × height rectangle goes, or nothing when the page is full.
  std::optional<PixelRect> Insert(int width, int height);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };

  int width_;
  int height_;
  int gap_;
  int nextShelfY_;
  std::vector<Shelf> shelves_;
};

}  // namespace eng
