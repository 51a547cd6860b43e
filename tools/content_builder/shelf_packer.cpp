/*
 * Places rectangles left to right on shelves, tallest first, and opens a new shelf below when the
 * next one does not fit. The first on a shelf is its tallest, so it sets the shelf's height.
 */
#include "tools/content_builder/shelf_packer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace content {

ShelfLayout PackShelves(const std::vector<Size>& sizes, int width, int padding) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorting indices lets positions keep the caller's order; the stable sort keeps equal heights in
  // that order too.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });

  ShelfLayout layout;
  layout.width = width;
  layout.positions.resize(sizes.size());
  int shelfTop = 0, shelfHeight = 0, cursor = 0;
  for (std::size_t i : order) {
    const Size s = sizes[i];
    if (s.width > width)
      throw std::invalid_argument("a " + std::to_string(s.width) + " pixel wide picture does not fit a " +
                                  std::to_string(width) + " pixel wide total picture");
    // With width 10 and padding 1, three rectangles 4 wide go to x 0, x 5 and then a new shelf,
    // since 10 + 4 exceeds 10.
    if (cursor + s.width > width) {
      shelfTop += shelfHeight + padding;
      shelfHeight = 0;
      cursor = 0;
    }
    layout.positions[i] = {cursor, shelfTop};
    cursor += s.width + padding;
    shelfHeight = std::max(shelfHeight, s.height);
  }
  layout.height = shelfTop + shelfHeight;
  return layout;
}

}  // namespace content
