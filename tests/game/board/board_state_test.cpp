// The board model on its own: strokes, refusals and lives, auto-fill, undo steps, saved
// boards, switching auto-check and the one completion check, with no scene at all.
#include "game/board/board_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gridlo {
namespace {

using S = CellState;

// Top row first, '#' coloured. Rows: 3 · 1 1 · 5 · 1 · 2 2 (top to bottom).
const std::vector<std::string> kPicture = {
    "###..",
    "#.#..",
    "#####",
    "...#.",
    "##.##",
};

BoardState MakeBoard(const std::vector<std::string>& rowsTopFirst, int lives = 3) {
  const int height = static_cast<int>(rowsTopFirst.size());
  const int width = static_cast<int>(rowsTopFirst.front().size());
  return BoardState(width, height, SolutionBits(width, height, [&](int x, int y) {
                      return rowsTopFirst[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)] == '#';
                    }), lives);
}

constexpr MarkingRules kManual{true, false, true};
constexpr MarkingRules kAutoCheck{true, true, true};

// Row y as progress digits, from the left.
std::string Row(const BoardState& board, int y) {
  std::string row;
  for (int x = 0; x < board.Width(); ++x) row += static_cast<char>('0' + static_cast<int>(board.At(x, y)));
  return row;
}

TEST(BoardState, CluesComeFromTheSolutionAndEmptyLinesStartComplete) {
  const BoardState board = MakeBoard({"#..", "...", "..#"});
  EXPECT_EQ(board.Line({LineAxis::Row, 2}).clue, (LogicDatas{{0, 1}}));
  EXPECT_EQ(board.Line({LineAxis::Column, 2}).clue, (LogicDatas{{0, 1}}));  // columns start at their top cell
  const ClueLine& empty = board.Line({LineAxis::Row, 1});
  EXPECT_TRUE(empty.completed);
  EXPECT_EQ(empty.greyed, std::vector<bool>{true});
  EXPECT_EQ(board.OpenLines(), 4);  // rows 0 and 2, columns 0 and 2
  EXPECT_FALSE(board.Line({LineAxis::Row, 3}).completed);  // off the board: no line
  EXPECT_EQ(board.At(-1, 0), S::None);
  EXPECT_FALSE(board.IsSolution(3, 0));
}

TEST(BoardState, TheStartCrossesEmptyLinesOnlyWithAutoFill) {
  BoardState board = MakeBoard({"#..", "...", "..#"});
  const Changes changes = board.Start(kAutoCheck);
  // Column 1 bottom to top, then row 1 (already crossed at x = 1).
  const CellMotions expected = {{1, 0, S::None, S::Cross}, {1, 1, S::None, S::Cross}, {1, 2, S::None, S::Cross},
                                {0, 1, S::None, S::Cross}, {2, 1, S::None, S::Cross}};
  EXPECT_EQ(changes.cells, expected);
  EXPECT_FALSE(changes.completed);

  BoardState plain = MakeBoard({"#..", "...", "..#"});
  EXPECT_TRUE(plain.Start({true, true, false}).cells.empty());
}

TEST(BoardState, AStrokeRecordsEachChangeAndJudgesTheLinesItCrosses) {
  BoardState board = MakeBoard(kPicture);
  const Changes changes = board.Apply({TouchDir::Right, {0, 4}, 3}, kManual);  // the top row's 3
  EXPECT_EQ(Row(board, 4), "11122");  // complete: the rest is crossed
  ASSERT_EQ(changes.cells.size(), 5u);
  EXPECT_EQ(changes.cells[0], (CellMotionInfo{0, 4, S::None, S::Color}));
  EXPECT_EQ(changes.cells[4], (CellMotionInfo{4, 4, S::None, S::Cross}));
  // Each column at its cell, then the stroke's own row.
  const std::vector<LineRef> judged = {
      {LineAxis::Column, 0}, {LineAxis::Column, 1}, {LineAxis::Column, 2}, {LineAxis::Row, 4}};
  EXPECT_EQ(changes.lines, judged);
  EXPECT_TRUE(board.IsLineCompleted({LineAxis::Row, 4}));
  EXPECT_EQ(board.OpenLines(), 9);

  // The first cell decides: from a coloured cell the colour tool erases colours and passes
  // over the crosses.
  board.Apply({TouchDir::Right, {1, 4}, 4}, kManual);
  EXPECT_EQ(Row(board, 4), "10022");
  EXPECT_FALSE(board.IsLineCompleted({LineAxis::Row, 4}));  // the length judge reopens it
}

TEST(BoardState, ARefusedColouringCostsALifeAndEndsTheStroke) {
  BoardState board = MakeBoard(kPicture, 2);
  const Changes first = board.Apply({TouchDir::Left, {3, 1}, 4}, kAutoCheck);  // row 1 is "...#."
  EXPECT_EQ(Row(board, 1), "22312");  // (2, 1) refused; the row is complete, so crossed
  EXPECT_TRUE(first.refused);
  EXPECT_EQ(first.livesLost, 1);
  EXPECT_FALSE(first.failed);
  EXPECT_EQ(board.Lives(), 1);

  // A Wrong cell never changes; a tap on it costs nothing.
  const Changes again = board.Apply({TouchDir::Down, {2, 1}, 1}, kAutoCheck);
  EXPECT_TRUE(again.cells.empty());
  EXPECT_EQ(again.livesLost, 0);

  EXPECT_FALSE(board.Apply({TouchDir::Down, {4, 0}, 1}, kAutoCheck).refused);  // in the solution
  const Changes fatal = board.Apply({TouchDir::Down, {2, 0}, 1}, kAutoCheck);
  EXPECT_TRUE(fatal.failed);
  EXPECT_TRUE(board.IsFailed());
  EXPECT_EQ(board.Lives(), 0);
  // No life left: nothing more is lost and the failure is not raised twice.
  const Changes after = board.Apply({TouchDir::Down, {4, 3}, 1}, kAutoCheck);
  EXPECT_FALSE(after.failed);
  EXPECT_EQ(after.livesLost, 0);
}

TEST(BoardState, UndoWalksAStepBackToEachCellsFirstState) {
  BoardState board = MakeBoard(kPicture);
  const Changes step = board.Apply({TouchDir::Right, {0, 4}, 3}, kManual);
  const Changes undo = board.Replay(step.cells, ReplayDirection::Undo, kManual);
  EXPECT_EQ(Row(board, 4), "00000");
  EXPECT_FALSE(board.IsLineCompleted({LineAxis::Row, 4}));
  EXPECT_EQ(board.OpenLines(), 10);
  // Undo judges without auto-fill: it records only the cells it walked back.
  EXPECT_EQ(undo.cells.size(), step.cells.size());
  board.Replay(step.cells, ReplayDirection::Redo, kManual);
  EXPECT_EQ(Row(board, 4), "11122");
  EXPECT_TRUE(board.IsLineCompleted({LineAxis::Row, 4}));

  // A cell changed twice in one step goes back to its first state.
  const CellMotions twice = {{2, 1, S::None, S::Cross}, {2, 1, S::Cross, S::Color}};
  board.SetCell(2, 1, S::Color, kManual);
  board.Replay(twice, ReplayDirection::Undo, kManual);
  EXPECT_EQ(board.At(2, 1), S::None);
}

TEST(BoardState, TheStageCompletesOnceAtTheEndOfTheOperationThatClosesTheLastLine) {
  BoardState board = MakeBoard(kPicture);
  board.Start(kAutoCheck);
  int completions = 0;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (board.IsSolution(x, y) && board.At(x, y) != S::Color)
        completions += board.Apply({TouchDir::Down, {x, y}, 1}, kAutoCheck).completed ? 1 : 0;
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(board.IsCompleted());
  EXPECT_EQ(board.OpenLines(), 0);
  EXPECT_FALSE(board.Apply({TouchDir::Down, {0, 1}, 1}, kAutoCheck).completed);
}

TEST(BoardState, AFailureInTheSameStrokeKeepsTheStageFromCompleting) {
  BoardState board = MakeBoard({"#."}, 1);
  board.Start({true, true, false});
  // (0, 0) closes every line, then (1, 0) is refused and takes the last life.
  const Changes changes = board.Apply({TouchDir::Right, {0, 0}, 2}, {true, true, false});
  EXPECT_TRUE(changes.failed);
  EXPECT_FALSE(changes.completed);
  EXPECT_EQ(board.OpenLines(), 0);
  // The reward's lives make the stage playable again, and it completes at once.
  const Changes reward = board.Continue(2);
  EXPECT_TRUE(reward.completed);
  EXPECT_EQ(board.Lives(), 2);
  EXPECT_FALSE(board.IsFailed());
}

TEST(BoardState, SwitchingAutoCheckOnRefusesStrayColoursAndJudgesByPlaces) {
  BoardState board = MakeBoard(kPicture);
  const MarkingRules manual{true, false, false};
  board.Apply({TouchDir::Right, {1, 4}, 3}, manual);  // the top row's 3, one cell to the right
  EXPECT_TRUE(board.IsLineCompleted({LineAxis::Row, 4}));
  const int open = board.OpenLines();

  const Changes changes = board.RulesChanged({true, true, false});
  EXPECT_EQ(board.At(3, 4), S::Wrong);
  EXPECT_EQ(changes.livesLost, 1);
  EXPECT_FALSE(board.IsLineCompleted({LineAxis::Row, 4}));
  EXPECT_EQ(board.OpenLines(), open + 1);
  EXPECT_EQ(changes.lines.size(), 10u);  // every column, then every row
  EXPECT_EQ(changes.lines.front(), (LineRef{LineAxis::Column, 0}));
  EXPECT_EQ(changes.lines.back(), (LineRef{LineAxis::Row, 4}));
}

TEST(BoardState, ASavedBoardIsRestoredAndJudged) {
  // Under auto-check a saved Wrong cell becomes Color where the solution colours it, and a
  // saved colouring outside the solution is refused at no life.
  const std::vector<std::string> picture = {"##", ".."};
  const std::vector<CellState> saved = {S::Color, S::Wrong, S::Wrong, S::Cross};  // bottom row first
  BoardState autoCheck = MakeBoard(picture);
  autoCheck.Restore(saved, kAutoCheck);
  EXPECT_EQ(Row(autoCheck, 0), "33");
  EXPECT_EQ(Row(autoCheck, 1), "12");
  EXPECT_EQ(autoCheck.Lives(), 3);

  BoardState manual = MakeBoard(picture);
  manual.Restore(saved, kManual);
  EXPECT_EQ(Row(manual, 0), "13");
  EXPECT_EQ(Row(manual, 1), "32");

  // A saved board that is solved completes on restoring.
  BoardState solved = MakeBoard(picture);
  const Changes changes = solved.Restore({S::Cross, S::Cross, S::Color, S::Color}, kAutoCheck);
  EXPECT_TRUE(changes.completed);
}

TEST(BoardState, HintCellsAreSetAndTheirLinesJudged) {
  BoardState board = MakeBoard({"##", ".."});
  board.Start({true, true, false});
  const Changes changes =
      board.ApplyHint({{0, 1, S::None, S::Color}, {1, 1, S::None, S::Color}}, {true, true, false});
  EXPECT_TRUE(board.IsLineCompleted({LineAxis::Row, 1}));
  EXPECT_TRUE(changes.completed);
  EXPECT_EQ(changes.lines.size(), 4u);
}

}  // namespace
}  // namespace Gridlo
