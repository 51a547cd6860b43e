/*
 * Works out overlay geometry by plain arithmetic on its arguments, with no state and no drawing.
 */
#include "game/board/overlay_layout.h"

namespace Gridlo {

std::vector<GridLine> GridLineLayout(int width, int height, float cellSize, float thickness) {
  std::vector<GridLine> lines;
  if (width <= 0 || height <= 0) return lines;
  // A side of n cells has n + 1 boundaries, so a 5 by 5 board gets 12 lines.
  lines.reserve(static_cast<std::size_t>(width + height + 2));
  const float boardWidth = static_cast<float>(width) * cellSize;
  const float boardHeight = static_cast<float>(height) * cellSize;
  for (int i = 0; i <= width; ++i) {
    // The far edge is thick only when the side is a multiple of 5: at width 12, boundaries 0, 5
    // and 10 are thick and 12 is thin.
    const bool thick = i % 5 == 0;
    lines.push_back({true, thick, {static_cast<float>(i) * cellSize, 0.0f},
                     {thick ? thickness * 2.0f : thickness, boardHeight}});
  }
  for (int i = 0; i <= height; ++i) {
    const bool thick = i % 5 == 0;
    lines.push_back({false, thick, {0.0f, static_cast<float>(i) * cellSize},
                     {boardWidth, thick ? thickness * 2.0f : thickness}});
  }
  return lines;
}

std::vector<int> RulerMarks(int count) {
  std::vector<int> marks;
  // The bound is strict, so 10 cells give only 5, and 5 cells or fewer give nothing.
  for (int k = 5; k < count; k += 5) marks.push_back(k);
  return marks;
}

float ShiftInside(float lo, float hi, float areaLo, float areaHi) {
  // The low end is tested first and wins for a span that is too long: in the area 0 to 100, the
  // span 20 to 150 moves by -20, and so does 80 to 120 through the next test.
  if (hi - lo >= areaHi - areaLo || lo < areaLo) return areaLo - lo;
  if (hi > areaHi) return areaHi - hi;
  return 0.0f;
}

}  // namespace Gridlo
