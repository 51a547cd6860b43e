// The arithmetic of a drag stroke: which cell a point is over, the straight run from the
// first cell to the cell under the finger, and what the finger's place means for the board.
#pragma once

#include "engine/core/rect.h"
#include "engine/core/vec.h"
#include "game/board/cell_index.h"
#include "game/board/touch_dir.h"

namespace Gridlo {

// The cell under a point given from the board's bottom-left corner in board units; a point
// off the board gives the nearest edge cell.
CellIndex CellAtOffset(eng::Vec2 offset, float cellSize, int width, int height);

// The straight run a stroke makes: the longer extent wins, a tie (and a tap) is vertical.
struct DragRun {
  TouchDir direction = TouchDir::Down;
  CellIndex end;         // the last cell, on the first cell's row or column
  CellIndex extent{1, 1};  // cells covered along x and along y; one of them is 1
  int Length() const { return extent.x > extent.y ? extent.x : extent.y; }
};
DragRun TouchDirAndLengthCalculate(CellIndex first, CellIndex last);

// The run's rectangle in board units from the board's bottom-left corner.
eng::Rect RunRect(CellIndex first, const DragRun& run, float cellSize);

// A point pulled onto a rectangle (edges included).
eng::Vec2 ClampIntoRect(eng::Vec2 point, const eng::Rect& rect);

// A finger over the row clues (left of the visible board) or the column clues (above it)
// is off the board; right of it or below it still counts as on it.
bool IsOnMapArea(bool insideArea, TouchDir outsideSides);

// The per-frame pan while the finger is outside the visible board: towards the finger, so
// the board moves the opposite way (a finger below moves the board up).
eng::Vec2 AutoScrollStep(TouchDir outsideSides, float step);

}  // namespace Gridlo
