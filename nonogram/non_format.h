// The common ".non" text format for nonograms:
//
//   width 5            (optional when the sections say it)
//   height 5
//   rows               one clue line per row, top row first
//   1,1
//   0                  an empty line is written 0
//   ...
//   columns            one clue line per column, left column first
//   ...
//
// Other keyword lines (title, by, copyright, goal, ...) are ignored, as are blank lines and
// lines starting with '#'; inside a section every other line is a clue line. Runs are
// separated by commas or spaces.
#pragma once

#include <string>
#include <string_view>

#include "nonogram/puzzle.h"
#include "nonogram/result.h"

namespace nonogram {

// Fails with one line (with the line number where it applies) on a malformed text or on
// clues of the wrong shape. Clues that fit no board at all (rows and columns filling
// different numbers of cells, say) are read: they are a puzzle without solution.
Result<Puzzle> ParseNon(std::string_view text);

std::string FormatNon(const Puzzle& puzzle);

}  // namespace nonogram
