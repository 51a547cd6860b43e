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

// The board as the hint reads it: marks indexed [y][x], y = 0 the bottom row.
struct HintBoard {
  int width = 0;
  int height = 0;
  const LineClues* clues = nullptr;
  std::vector<std::vector<LineMark>> marks;
  const CellGrid* solution = nullptr;  // coloured cells [y][x]; checked against, never shown
};

// Contradictions first (the player should mend them before going on), then the line whose
// deduction uses the simplest rule; among equals the one that decides most cells, rows first.
LogicHint FindLogicHint(const HintBoard& board);

// The clue numbers of one line in its reading order (a row from the left, a column from the
// top), empty for an empty line.
std::vector<int> RunLengths(const LogicDatas& runs);

}  // namespace Gridlo
