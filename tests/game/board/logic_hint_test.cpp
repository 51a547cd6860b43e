#include "game/board/logic_hint.h"
#include "game/support/int_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace Gridlo {
namespace {


// Rows top first, "#" coloured; returned [y][x] with y = 0 the bottom row.
CellGrid Picture(const std::vector<std::string>& rowsTopFirst) {
  CellGrid grid;
  for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
    std::vector<bool> cells;
    for (char c : *row) cells.push_back(c == '#');
    grid.push_back(cells);
  }
  return grid;
}

struct Fixture {
  explicit Fixture(CellGrid picture) : solution(std::move(picture)) {
    const LineClues clues = ComputeLineClues(solution);
    board.height = static_cast<int>(solution.size());
    board.width = static_cast<int>(solution[0].size());
    for (const LogicDatas& row : clues.rows) board.rowRuns.push_back(RunLengths(row));
    for (const LogicDatas& column : clues.columns) board.columnRuns.push_back(RunLengths(column));
    board.solution = solution;
    board.marks.assign(solution.size(), std::vector<LineMark>(solution[0].size(), LineMark::Unknown));
  }
  void Apply(const LogicHint& hint) {
    for (const HintCell& cell : hint.cells) At(At(board.marks, cell.y), cell.x) = cell.mark;
  }
  // Presses the hint and applies it until it stops giving deductions.
  LogicHint PlayHintsOnly() {
    for (int step = 0; step < board.width * board.height; ++step) {
      const LogicHint hint = FindLogicHint(board);
      if (hint.kind != LogicHint::Kind::Deduction) return hint;
      EXPECT_FALSE(hint.cells.empty());
      Apply(hint);
    }
    return FindLogicHint(board);
  }
  bool MarksShowTheSolution() const {
    for (int y = 0; y < board.height; ++y) {
      for (int x = 0; x < board.width; ++x) {
        if ((At(At(board.marks, y), x) == LineMark::Color) != At(At(solution, y), x)) return false;
      }
    }
    return true;
  }
  CellGrid solution;
  HintBoard board;
};

TEST(LogicHintTest, HintsAloneSolveALineSolvablePicture) {
  Fixture heart(Picture({".#.#.", "#####", "#####", ".###.", "..#.."}));
  EXPECT_EQ(heart.PlayHintsOnly().kind, LogicHint::Kind::Solved);
  EXPECT_TRUE(heart.MarksShowTheSolution());
}

TEST(LogicHintTest, TheFirstHintOnAnEmptyBoardIsTheSimplestRule) {
  // The empty bottom row is the simplest thing to see.
  Fixture board(Picture({"#####", "#.#.#", "#####", "....."}));
  const LogicHint hint = FindLogicHint(board.board);
  ASSERT_EQ(hint.kind, LogicHint::Kind::Deduction);
  EXPECT_EQ(hint.rule, DeductionRule::Empty);
  EXPECT_EQ(hint.axis, HintAxis::Row);
  EXPECT_EQ(hint.index, 0);
  EXPECT_EQ(hint.cells.size(), 5u);
}

TEST(LogicHintTest, MarksThatBreakAClueAreNamedBeforeAnyDeduction) {
  Fixture board(Picture({"##.", "...", "#.#"}));
  board.board.marks[1][1] = LineMark::Color;  // the middle row's clue is empty
  const LogicHint hint = FindLogicHint(board.board);
  EXPECT_EQ(hint.kind, LogicHint::Kind::Contradiction);
  EXPECT_EQ(hint.axis, HintAxis::Row);
  EXPECT_EQ(hint.index, 1);
  EXPECT_TRUE(hint.cells.empty());
}

TEST(LogicHintTest, ADeductionLedAstrayByAWrongMarkIsNeverShown) {
  // The other diagonal fits every clue as well: a colouring there is wrong, yet breaks no
  // clue, and logic from it would cross the picture's own cells.
  Fixture board(Picture({"#.", ".#"}));
  board.board.marks[1][1] = LineMark::Color;
  const LogicHint hint = FindLogicHint(board.board);
  ASSERT_EQ(hint.kind, LogicHint::Kind::WrongMark);
  EXPECT_EQ(hint.axis, HintAxis::Row);
  EXPECT_EQ(hint.index, 1);
  EXPECT_TRUE(hint.cells.empty());
}

TEST(LogicHintTest, ARefusedColouringNamesTheLineThatLeavesItEmptyOrCallsItAGuess) {
  // The bottom row "#...." is a 1 already placed: its other cells are empty by the row.
  Fixture board(Picture({"..#..", ".###.", "#...."}));
  board.board.marks[0][0] = LineMark::Color;
  board.board.marks[0][2] = LineMark::Cross;  // the refused colouring, shown as a cross
  const Refusal byRow = ExplainRefusal(board.board, 2, 0);
  EXPECT_TRUE(byRow.proven);
  EXPECT_EQ(byRow.axis, HintAxis::Row);
  EXPECT_EQ(byRow.index, 0);
  EXPECT_EQ(byRow.rule, DeductionRule::Complete);
  // On the empty board nothing yet says the top row's left cell is empty: a guess.
  Fixture fresh(Picture({"..#..", ".###.", "#...."}));
  EXPECT_FALSE(ExplainRefusal(fresh.board, 0, 2).proven);
  // Column 4 holds nothing: its clue alone proves it.
  const Refusal byColumn = ExplainRefusal(fresh.board, 4, 2);
  EXPECT_TRUE(byColumn.proven);
  EXPECT_EQ(byColumn.axis, HintAxis::Column);
  EXPECT_EQ(byColumn.rule, DeductionRule::Empty);
}

TEST(LogicHintTest, APictureWithTwoSolutionsLeavesLogicStuck) {
  Fixture board(Picture({"#.", ".#"}));
  EXPECT_EQ(board.PlayHintsOnly().kind, LogicHint::Kind::Stuck);
}

TEST(LogicHintTest, EveryHintOnRandomPicturesAgreesWithTheirSolution) {
  std::mt19937 random(3);
  for (int trial = 0; trial < 40; ++trial) {
    const int width = 5 + static_cast<int>(random() % 11), height = 5 + static_cast<int>(random() % 11);
    CellGrid picture(static_cast<std::size_t>(height), std::vector<bool>(static_cast<std::size_t>(width)));
    for (auto& row : picture) {
      for (std::size_t x = 0; x < row.size(); ++x) row[x] = random() % 100 < 60;
    }
    Fixture board(picture);
    const LogicHint last = board.PlayHintsOnly();
    // Random pictures may need guessing; hints never lead anywhere but towards the picture.
    ASSERT_TRUE(last.kind == LogicHint::Kind::Solved || last.kind == LogicHint::Kind::Stuck);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const LineMark mark = At(At(board.board.marks, y), x);
        if (mark != LineMark::Unknown) {
          EXPECT_EQ(mark == LineMark::Color, At(At(picture, y), x)) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Gridlo
