// Which cells a hint may fill, which it picks, and the counts of lives and hints a stage
// has, as pure functions.
#pragma once

#include <functional>

#include "game/board/cell_motion_info.h"

namespace Gridlo {

// The board's state at (x, y), and whether the solution has the cell coloured.
using CellStateAt = std::function<CellState(int x, int y)>;
using SolutionAt = std::function<bool(int x, int y)>;

// Rows from the bottom, each from the left: a solution cell that is empty or crossed
// becomes Color; without auto-check a coloured cell outside the solution becomes Cross.
CellMotions CollectHintCandidates(int width, int height, const CellStateAt& stateAt,
                                  const SolutionAt& solutionAt, bool autoCheck);

// Up to `fixCount` candidates, each picked at random (`pickIndex(n)` gives 0..n-1) among
// those left. A hint never takes the last candidate: with one or none left it stops, and
// with none picked yet it picks nothing at all.
CellMotions PickHints(CellMotions candidates, int fixCount, const std::function<int(int)>& pickIndex);

// Cells a hint fills on a board of that many columns.
int HintFixCount(int width);

// Lives a fresh stage starts with, by the board's larger side.
int GetStartLifeCountPerMapSize(int mapsize);

// The most lives a saved stage is believed to hold: its start count plus ten rewards.
int MaxLifeCount(int mapsize);
inline constexpr int START_HINT_COUNT = 3;

}  // namespace Gridlo
