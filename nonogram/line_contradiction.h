// Which line shows that a puzzle has no solution: sweeps of line logic from the empty
// board, rows top to bottom then columns left to right, until a line's clue cannot fit
// what the other lines decided.
#pragma once

#include <string>

#include "nonogram/puzzle.h"

namespace nonogram {

// "row 3" or "column 5" (counted from 1, rows from the top) for the first line whose clue
// no placement fits; empty when line logic finds no contradiction. The clues must have a
// valid shape.
std::string FirstContradictingLine(const Puzzle& puzzle);

}  // namespace nonogram
