// The two judges of a clue line against the player's runs, as pure functions. Without
// auto-check only the run lengths count; with it, every run must sit where the clue's does.
#pragma once

#include <vector>

#include "game/board/line_clues.h"

namespace Gridlo {

enum class NumberMark : signed char {
  Untouched = -1,  // the judge did not reach the number: it keeps its colour
  Open = 0,
  Greyed = 1,
};

struct LineJudgement {
  std::vector<NumberMark> numbers;  // one per clue number, in clue order
  bool satisfied = false;
};

// Lengths only: each player run, in order, greys the first ungreyed-yet clue number from
// the current position on that has its length. The line is satisfied when every number is
// matched and the player has as many runs as the clue.
LineJudgement JudgeByLengths(const LogicDatas& clue, const LogicDatas& player);

// Start and length: the clue and player runs are walked together in reading order (rows
// ascend, columns descend); numbers the walk does not reach keep their colour.
LineJudgement JudgeByPlaces(const LogicDatas& clue, const LogicDatas& player, bool isHorizontal);

// What a judgement does to the count of open lines: -1 when the line has just become
// complete, +1 when a complete line has just become open again (only where reopening is
// allowed), 0 otherwise.
int LineCountChange(bool wasCompleted, bool satisfied, bool canReopen);

}  // namespace Gridlo
