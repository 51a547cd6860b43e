// The clue of every row and column of a board: the runs of coloured cells in each line,
// in reading order. The board's clue strips and the puzzle tools both compute clues here,
// so a stage always shows the clues the tools have checked.
#pragma once

#include <functional>
#include <vector>

namespace Gridlo {

// One run of coloured cells. In a row the start is the run's leftmost column; in a
// column it is the run's topmost row (rows count up from 0 at the bottom).
class LogicData {
 public:
  constexpr LogicData() = default;
  constexpr LogicData(int startIndex, int length) : startIndex_(startIndex), length_(length) {}

  constexpr int StartIndex() const { return startIndex_; }
  constexpr int Length() const { return length_; }
  constexpr bool operator==(const LogicData&) const = default;

 private:
  int startIndex_ = 0;
  int length_ = 0;
};

// Whether cell (x, y) counts as coloured.
using CellChecker = std::function<bool(int x, int y)>;

// A line's runs in reading order; a line without coloured cells is the single run (0, 0).
using LogicDatas = std::vector<LogicData>;

// Row y, walked from the left: runs in ascending start.
LogicDatas CreateHorizontalLogicDatas(int y, int width, const CellChecker& cellChecker);
// Column x, walked from the top: runs in descending start.
LogicDatas CreateVerticalLogicDatas(int x, int height, const CellChecker& cellChecker);

// True for the run list of a line without coloured cells.
bool IsEmptyLine(const LogicDatas& logicDatas);

struct LineClues {
  std::vector<LogicDatas> rows;     // indexed by y, 0 = bottom row
  std::vector<LogicDatas> columns;  // indexed by x, 0 = left column
};

LineClues ComputeLineClues(int width, int height, const CellChecker& cellChecker);

// Coloured cells indexed [y][x], y = 0 the bottom row; every row as long as the first.
using CellGrid = std::vector<std::vector<bool>>;
LineClues ComputeLineClues(const CellGrid& grid);

}  // namespace Gridlo
