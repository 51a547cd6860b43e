// Packs rectangles into a picture of fixed width, shelf by shelf, tallest first.
#pragma once

#include <vector>

namespace content {

struct Size {
  int width = 0;
  int height = 0;
};

struct PackedRect {
  int x = 0;
  int row = 0;  // top edge, rows counted from the top of the picture
};

struct ShelfLayout {
  int width = 0;
  int height = 0;
  std::vector<PackedRect> positions;  // same order as the sizes given
};

// `padding` transparent pixels separate neighbours. Throws std::invalid_argument when a
// rectangle is wider than the picture.
ShelfLayout PackShelves(const std::vector<Size>& sizes, int width, int padding);

}  // namespace content
