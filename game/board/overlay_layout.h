// Where the grid lines and the ruler marks go, in board units from the board's
// bottom-left corner. Every fifth boundary, counted from the left and from the bottom
// (the outer edges 0 included), is a thick line.
#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace Gridlo {

struct GridLine {
  bool vertical = true;
  bool thick = false;
  eng::Vec2 anchoredPosition;  // on its cell boundary
  eng::Vec2 size;
};

// The width + 1 vertical lines, left to right, then the height + 1 horizontal ones,
// bottom to top. Thin lines are `thickness` wide, thick ones twice that.
std::vector<GridLine> GridLineLayout(int width, int height, float cellSize, float thickness);

// The numbers a ruler shows along a side of `count` cells: 5, 10, 15, ... below `count`.
std::vector<int> RulerMarks(int count);

// How far to move a span [lo, hi] so that it lies inside [areaLo, areaHi]: 0 when it does;
// a span longer than the area is aligned with the area's low end.
float ShiftInside(float lo, float hi, float areaLo, float areaHi);

}  // namespace Gridlo
