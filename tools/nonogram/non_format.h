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
// lines starting with '#'. Runs are separated by commas or spaces.
#pragma once

#include <string>
#include <string_view>

#include "tools/nonogram/puzzle.h"
#include "tools/nonogram/result.h"

namespace nonogram {

// Fails with one line (with the line number where it applies) on a malformed text or on
// clues that cannot describe a board.
Result<Puzzle> ParseNon(std::string_view text);

std::string FormatNon(const Puzzle& puzzle);

}  // namespace nonogram
