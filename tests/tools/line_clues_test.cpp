/*
 * Checks how runs of coloured cells are turned into clues, first for single rows and columns
 * through a cell callback, then for a whole grid. Each run is a pair of start position and length,
 * and y grows upwards, so a column's top cell has its largest y.
 */
#include "game/board/line_clues.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Gridlo::LogicData;
using Gridlo::LogicDatas;

// A checker over a set of coloured (x, y) cells.
Gridlo::CellChecker Coloured(std::set<std::pair<int, int>> cells) {
  // The set is moved into the closure, so the checker stays valid after this function returns.
  return [cells = std::move(cells)](int x, int y) { return cells.count({x, y}) > 0; };
}

TEST(LineCluesTest, RowRunsGoLeftToRightWithTheirLeftmostColumn) {
  // Columns 0 and 1 form {0, 2}, and column 3 alone forms {3, 1}.
  EXPECT_EQ(Gridlo::CreateHorizontalLogicDatas(0, 5, Coloured({{0, 0}, {1, 0}, {3, 0}})),
            (LogicDatas{{0, 2}, {3, 1}}));
  // A run that reaches the row's end still counts.
  EXPECT_EQ(Gridlo::CreateHorizontalLogicDatas(2, 4, Coloured({{2, 2}, {3, 2}})),
            (LogicDatas{{2, 2}}));
}

TEST(LineCluesTest, ColumnRunsGoTopToBottomWithTheirTopmostRow) {
  // Rows 4 and 3 form a run that starts at 4; the cell in row 0 follows as its own run.
  EXPECT_EQ(Gridlo::CreateVerticalLogicDatas(1, 5, Coloured({{1, 4}, {1, 3}, {1, 0}})),
            (LogicDatas{{4, 2}, {0, 1}}));
  EXPECT_EQ(Gridlo::CreateVerticalLogicDatas(0, 3, Coloured({{0, 0}, {0, 1}, {0, 2}})),
            (LogicDatas{{2, 3}}));
}

TEST(LineCluesTest, AnEmptyLineIsTheSingleRunZeroZero) {
  // The coloured cell lies in row 1, so row 0 is empty; swapping x and y would show up here.
  const LogicDatas empty = Gridlo::CreateHorizontalLogicDatas(0, 5, Coloured({{0, 1}}));
  EXPECT_EQ(empty, (LogicDatas{{0, 0}}));
  EXPECT_TRUE(Gridlo::IsEmptyLine(empty));
  // Start 0 alone does not mean empty; the length decides.
  EXPECT_FALSE(Gridlo::IsEmptyLine(LogicDatas{{0, 1}}));
  EXPECT_EQ(Gridlo::CreateVerticalLogicDatas(3, 4, Coloured({})), (LogicDatas{{0, 0}}));
}

TEST(LineCluesTest, GridCluesIndexRowsFromTheBottom) {
  // Row y = 0 is the bottom row: [y][x].
  const Gridlo::CellGrid grid = {
      {true, true, false},   // y = 0
      {false, false, true},  // y = 1
  };
  const Gridlo::LineClues clues = Gridlo::ComputeLineClues(grid);
  ASSERT_EQ(clues.rows.size(), 2u);
  ASSERT_EQ(clues.columns.size(), 3u);
  EXPECT_EQ(clues.rows[0], (LogicDatas{{0, 2}}));
  EXPECT_EQ(clues.rows[1], (LogicDatas{{2, 1}}));
  EXPECT_EQ(clues.columns[0], (LogicDatas{{0, 1}}));
  EXPECT_EQ(clues.columns[2], (LogicDatas{{1, 1}}));
}

}  // namespace
