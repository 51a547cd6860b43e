// Puzzles as one line of text, a game ID:
//
//   5x5:2/1.1/3//5/1.1/4/2.2/1/3
//
// the size (width x height), a colon, then one clue per column, left to right, and one per
// row, top to bottom; lines are separated by '/', the numbers of a line by '.', and an
// empty line is written as nothing (or 0).
#pragma once

#include <string>
#include <string_view>

#include "nonogram/puzzle.h"
#include "nonogram/result.h"

namespace nonogram {

// Fails with one line naming where the text goes wrong ("column 3: 'x' is not a run
// length"). Surrounding white space is ignored.
Result<Puzzle> ParseGameId(std::string_view text);

std::string FormatGameId(const Puzzle& puzzle);

// Whether the text looks like a game ID (digits, 'x', digits, ':'), so a file can be told
// apart from the other formats before it is read.
bool LooksLikeGameId(std::string_view text);

}  // namespace nonogram
