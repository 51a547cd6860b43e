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
//   goal "0110..."     optional: the solution, a digit a cell (1 filled), top row first
//   title "Cat"        optional
//
// Other keyword lines (by, copyright, ...) are ignored, as are blank lines and lines
// starting with '#'; inside a section every other line is a clue line. Runs are separated
// by commas or spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nonogram/puzzle.h"
#include "nonogram/result.h"

namespace nonogram {

// Fails with one line (with the line number where it applies) on a malformed text or on
// clues of the wrong shape. Clues that fit no board at all (rows and columns filling
// different numbers of cells, say) are read: they are a puzzle without solution.
Result<Puzzle> ParseNon(std::string_view text);

struct NonFile {
  Puzzle puzzle;
  std::string title;          // without its quotes; empty when there is none
  std::optional<Board> goal;  // row 0 at the top
};
// The clues with the title and the goal; a goal of the wrong size or with other digits
// than 0 and 1 fails naming its line.
Result<NonFile> ParseNonFile(std::string_view text);
// The title (quotes in it become apostrophes), the clues and the goal when there is one.
std::string FormatNonFile(const NonFile& file);

std::string FormatNon(const Puzzle& puzzle);

}  // namespace nonogram
