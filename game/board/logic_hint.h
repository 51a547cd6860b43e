// The logic hint: from the player's own marks, the next deduction that line logic allows,
// in the line where the simplest rule gives it. It never names a cell that logic does not
// force, and it never passes off a deduction led astray by a wrong mark as one.
#pragma once

#include <vector>

#include "game/board/line_clues.h"
#include "game/board/line_deduction.h"

namespace Gridlo {

enum class HintAxis { Row, Column };

struct HintCell {
  int x = 0;
  int y = 0;  // 0 = bottom row
  LineMark mark = LineMark::Unknown;
  bool operator==(const HintCell&) const = default;
};

struct LogicHint {
  enum class Kind {
    Deduction,      // the cells follow from the line's clue and marks by `rule`
    Contradiction,  // the line's marks fit no placement of its clue
    WrongMark,      // the line's marks fit its clue but lead away from the picture
    Stuck,          // no line alone forces anything more
    Solved,         // every cell is decided
  };
  Kind kind = Kind::Stuck;
  HintAxis axis = HintAxis::Row;
  int index = 0;  // y of a row, x of a column
  DeductionRule rule = DeductionRule::Empty;
  int runIndex = -1;
  std::vector<HintCell> cells;
};

// The board as the hint reads it: each line's clue numbers in reading order (a row from the
// left, a column from the top), the marks indexed [y][x] with y = 0 the bottom row, and the
// solution, which the hint checks against and never shows.
struct HintBoard {
  int width = 0;
  int height = 0;
  std::vector<std::vector<int>> rowRuns;     // by y
  std::vector<std::vector<int>> columnRuns;  // by x
  std::vector<std::vector<LineMark>> marks;
  CellGrid solution;  // coloured cells [y][x]; empty: nothing to check against
};

// Contradictions first (the player should mend them before going on), then the line whose
// deduction uses the simplest rule; among equals the one that decides most cells, rows first.
LogicHint FindLogicHint(const HintBoard& board);

// Why auto-check refused the colouring of (x, y), read from the other marks: the line whose
// clue and marks leave that cell empty, or none when the colouring was a guess.
struct Refusal {
  int x = 0;
  int y = 0;
  bool proven = false;  // a line shows the cell empty; else the colouring was a guess
  HintAxis axis = HintAxis::Row;
  int index = 0;
  DeductionRule rule = DeductionRule::Unreachable;
};
Refusal ExplainRefusal(const HintBoard& before, int x, int y);

// The clue numbers of one line, empty for an empty line.
std::vector<int> RunLengths(const LogicDatas& runs);

}  // namespace Gridlo
