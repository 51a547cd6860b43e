/*
 * Holds the stateless arithmetic of a stroke: a point becomes a cell, two cells become a straight
 * run, and a run becomes a rectangle in board units. Cell y grows upwards throughout.
 */
#include "game/input/drag_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Gridlo {

CellIndex CellAtOffset(eng::Vec2 offset, float cellSize, int width, int height) {
  auto cell = [cellSize](float v, int count) {
    // With cells of 10 and a width of 15, 37 gives 3, -4 gives 0 and 400 gives 14. The negated
    // test below also sends NaN to 0.
    const float index = std::floor(v / cellSize);
    // Compare as floats first: a point far off the board must not overflow the int.
    if (!(index >= 0.0f)) return 0;
    // The max keeps the answer at 0 when the board has no cells.
    if (index >= static_cast<float>(count - 1)) return std::max(0, count - 1);
    return static_cast<int>(index);
  };
  return {cell(offset.x, width), cell(offset.y, height)};
}

DragRun TouchDirAndLengthCalculate(CellIndex first, CellIndex last) {
  DragRun run;
  run.extent = {std::abs(last.x - first.x) + 1, std::abs(last.y - first.y) + 1};
  run.end = last;
  // From (2,3) to (6,5) the extents are 5 and 3, so the run goes right, covers 5 cells and ends at
  // (6,3).
  if (run.extent.y < run.extent.x) {
    run.extent.y = 1;
    run.end.y = first.y;
  } else {
    run.extent.x = 1;
    run.end.x = first.x;
  }
  // A horizontal run is at least 2 cells wide, so equal x means a vertical one; a tap comes out as
  // Down.
  if (run.end.x == first.x) {
    run.direction = run.end.y > first.y ? TouchDir::Up : TouchDir::Down;
  } else {
    run.direction = run.end.x > first.x ? TouchDir::Right : TouchDir::Left;
  }
  return run;
}

eng::Rect RunRect(CellIndex first, const DragRun& run, float cellSize) {
  // The lower index on each axis gives the bottom-left corner whichever way the run was drawn:
  // (6,3) to (2,3) with cells of 10 gives x 20, y 30, width 50, height 10.
  const float x = static_cast<float>(std::min(first.x, run.end.x)) * cellSize;
  const float y = static_cast<float>(std::min(first.y, run.end.y)) * cellSize;
  return {x, y, static_cast<float>(run.extent.x) * cellSize, static_cast<float>(run.extent.y) * cellSize};
}

eng::Vec2 ClampIntoRect(eng::Vec2 point, const eng::Rect& rect) {
  // std::clamp needs its low bound not above its high one, so the rectangle must not have a
  // negative size.
  return {std::clamp(point.x, rect.x, rect.xMax()), std::clamp(point.y, rect.y, rect.yMax())};
}

bool IsOnMapArea(bool insideArea, TouchDir outsideSides) {
  if (insideArea) return true;
  return !HasDir(outsideSides, TouchDir::Left) && !HasDir(outsideSides, TouchDir::Up);
}

eng::Vec2 AutoScrollStep(TouchDir outsideSides, float step) {
  float sx = 0.0f;
  float sy = 0.0f;
  // The axes are settled separately, so a finger below and to the left with a step of 4 gives (4,
  // 4); no side set gives no movement.
  if (HasDir(outsideSides, TouchDir::Down)) {
    sy = 1.0f;
  } else if (HasDir(outsideSides, TouchDir::Up)) {
    sy = -1.0f;
  }
  if (HasDir(outsideSides, TouchDir::Left)) {
    sx = 1.0f;
  } else if (HasDir(outsideSides, TouchDir::Right)) {
    sx = -1.0f;
  }
  return {sx * step, sy * step};
}

}  // namespace Gridlo
