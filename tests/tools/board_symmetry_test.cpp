/*
 * Checks how Transformed moves the cells of a board. The first test compares all eight ways with
 * results written out by hand; the second needs no such results, because the moves it chains must
 * lead back to the starting board.
 */
#include "tools/nonogram/board_symmetry.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/tools/boards.h"

namespace nonogram {
namespace {

using testing::BoardFromText;

// A 3 x 2 board with no symmetry of its own, seen each of the eight ways.
TEST(BoardSymmetry, EachWayPutsTheCellsWhereThePlayerSeesThem) {
  const Board board = BoardFromText({"##.", "#.."});
  const struct {
    Symmetry way;
    std::vector<std::string> rows;
  } cases[] = {
      {Symmetry::Same, {"##.", "#.."}},
      {Symmetry::MirroredLeftToRight, {".##", "..#"}},
      {Symmetry::FlippedUpsideDown, {"#..", "##."}},
      {Symmetry::TurnedHalfway, {"..#", ".##"}},
      {Symmetry::TurnedClockwise, {"##", ".#", ".."}},
      {Symmetry::TurnedAnticlockwise, {"..", "#.", "##"}},
      {Symmetry::MirroredOnTheMainDiagonal, {"##", "#.", ".."}},
      {Symmetry::MirroredOnTheOtherDiagonal, {"..", ".#", "##"}},
  };
  std::set<std::string> seen;
  for (const auto& c : cases) {
    const Board turned = Transformed(board, c.way);
    EXPECT_EQ(FormatBoard(turned), FormatBoard(BoardFromText(c.rows))) << DescribeSymmetry(c.way);
    seen.insert(FormatBoard(turned));
  }
  // Two ways giving the same board would merge in the set, and a way added to kAllSymmetries
  // without a row in the table would leave the set one short.
  EXPECT_EQ(seen.size(), kAllSymmetries.size());
}

TEST(BoardSymmetry, TurningFourTimesAndMirroringTwiceGiveTheBoardBack) {
  const Board board = BoardFromText({"#.#.", "##..", "...#"});
  Board turned = board;
  for (int quarter = 0; quarter < 4; ++quarter) turned = Transformed(turned, Symmetry::TurnedClockwise);
  EXPECT_EQ(turned, board);
  // One mirror keeps the 4 x 3 size and the other swaps it to 3 x 4 and back, so both kinds of
  // size handling are covered.
  for (const Symmetry mirror : {Symmetry::MirroredLeftToRight, Symmetry::MirroredOnTheOtherDiagonal}) {
    EXPECT_EQ(Transformed(Transformed(board, mirror), mirror), board) << DescribeSymmetry(mirror);
  }
}

}  // namespace
}  // namespace nonogram
