// Black-and-white puzzles in the XML format of the web's large puzzle collections:
//
//   <puzzleset><puzzle type="grid" defaultcolor="black">
//     <title>Cat</title>
//     <clues type="columns"><line><count>2</count></line><line/>...</clues>
//     <clues type="rows">...</clues>
//     <solution type="goal"><image>|X..X|...</image></solution>
//   </puzzle></puzzleset>
//
// Only the first puzzle of a set is read. Colour puzzles (counts of another colour than
// black) are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nonogram/puzzle.h"
#include "nonogram/result.h"

namespace nonogram {

struct PbnPuzzle {
  Puzzle puzzle;
  std::string title;
  std::optional<Board> goal;  // the solution when the file gives one
};

// Fails with one line naming the line of the text where it goes wrong.
Result<PbnPuzzle> ParsePbnXml(std::string_view text);

// Whether the text starts like an XML document (after white space and a byte-order mark).
bool LooksLikeXml(std::string_view text);

}  // namespace nonogram
