// The marking rules as pure functions: what a touch asks for, which cells take it, which
// cells a stroke walks, and the board's progress text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/board/cell.h"
#include "game/board/cell_index.h"
#include "game/board/touch_dir.h"

namespace Gridlo {

// The change a stroke or press asks for, decided by the state of its first cell.
CellState CalcChangedCellState(CellState firstCell, bool useColorFill, bool autoCheck);

// Whether a cell in `state` takes `change`: marks never overwrite each other, a Wrong cell
// never changes, and erasing removes only what the tool may erase.
bool PossibleChangeCellState(CellState state, CellState change, bool useColorFill, bool autoCheck);

// The cells of a stroke in the order it is walked, from the first cell; `length` counts
// the first cell. Left/Right walk the first cell's row, Down its column downwards, and any
// other direction upwards.
std::vector<CellIndex> StrokeCells(TouchDir touchDir, CellIndex firstCellIndex, int length);

// One digit per cell, bottom row first, each row left to right.
std::string ProgressText(const std::vector<CellState>& statesBottomRowFirst);

// The states of a saved progress text, or why not ("holds 24 cells where the board has
// 25") when it does not fit a board of width × height or holds a character other than 0
// to 3.
eng::Result<std::vector<CellState>> ParseProgress(std::string_view progress, int width, int height);

}  // namespace Gridlo
