// Clues as the game computes them, turned into a puzzle: every tool that derives clues
// from a picture or a board goes through the board's own clue code.
#pragma once

#include "game/board/line_clues.h"
#include "nonogram/puzzle.h"

namespace nonogram {

// `isColoured` takes game coordinates: x from the left, y from 0 at the bottom row.
Puzzle PuzzleFromGameClues(int width, int height, const Gridlo::CellChecker& isColoured);

// The run lengths of one of the game's run lists (an empty line gives an empty clue).
Clue ClueOf(const Gridlo::LogicDatas& logicDatas);

}  // namespace nonogram
