// Turns a large picture (a rasterised emoji, for instance) into a stage picture: the
// opaque part is fitted into WIDTH x HEIGHT cells, colours are reduced to a few, and
// then, one cell at a time, the picture is touched up until line logic alone solves it
// (each panel on its own when --panels is given). Used by content/recipes/.
#pragma once

#include <string>
#include <vector>

#include "tools/content_builder/image.h"
#include "nonogram/puzzle.h"

namespace content {

struct GridifyOptions {
  int width = 10;
  int height = 10;
  int colors = 6;
  double threshold = 0.5;  // share of a cell that must be opaque for it to be coloured
  int xPanels = 1;
  int yPanels = 1;
  bool touchUp = true;
  // Cells darker than this (0 to 255) are left empty: an emoji's eyes, mouth and dark
  // details become holes, so the black-and-white solution shows them too.
  int clearDarkerThan = 0;
  // Moves the fitted picture this many cells right and down (cells pushed past an edge are
  // lost): a symmetric picture split on its axis would give panels that mirror each other.
  int shiftX = 0;
  int shiftY = 0;
  // Line art for the later chapters: a gap where two colours meet, and (with outline)
  // each colour's area hollowed out to its rim, so lines hold several runs to weigh.
  bool colourGaps = false;
  int outline = 0;  // rim width in cells; 0 keeps the areas whole
};

// The picture with an empty cell wherever a coloured cell's right or lower neighbour has
// another colour: the colour areas stay apart by one line, as drawn.
Image WithColourGaps(const Image& picture);

// Only the rim of each coloured area, `width` cells wide: the cells at most that many steps
// (left, right, up or down) from an empty cell or the picture's edge. Areas up to twice as
// thick stay whole.
Image Outlined(const Image& picture, int width);

// The picture moved by (dx, dy) cells on a board of the same size.
Image Shifted(const Image& picture, int dx, int dy);

Image Downsample(const Image& source, const GridifyOptions& options);

// Flips cells of `picture` inside the box until line logic solves the box alone; returns
// the number of cells changed. Each flip is the one that leaves the fewest cells
// undecided, preferring cells that agree with their neighbours. Throws std::runtime_error
// naming the box when that cannot succeed: the flips come back to a picture already
// tried, outnumber the box's cells, or run out of cells to change.
int TouchUpUntilLineSolvable(Image& picture, int x, int row, int width, int height);

// The box of the picture as a finished board, and what line logic alone makes of its clues.
nonogram::Board BoardOf(const Image& picture, int x, int row, int width, int height);
nonogram::Board SolveByLines(const nonogram::Board& answer);

// The command line front: gridify SOURCE.png OUTPUT.png WIDTH HEIGHT [options].
int RunGridify(const std::vector<std::string>& args);

}  // namespace content
