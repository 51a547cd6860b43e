/*
 * Pins down how strokes change cells and how a board is stored as text. CalcChangedCellState turns
 * the first cell, the tool and auto-check into a change, and PossibleChangeCellState tells whether
 * a cell in a given state takes such a change. StrokeCells lists the cells of a stroke, while
 * ProgressText and ParseProgress carry states to text and back. The tests use tables of cases and
 * need no board or scene.
 */
#include "game/board/marking_rules.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

using S = CellState;

TEST(MarkingRules, FirstCellDecidesTheChange) {
  struct Case {
    S first;
    bool colorTool;
    bool autoCheck;
    S change;
  };
  // Auto-check matters for a coloured first cell under the colour tool: with it the change stays
  // Color, without it the change is None, which clears.
  const Case cases[] = {
      {S::None, true, false, S::Color},   {S::None, false, false, S::Cross},
      {S::None, true, true, S::Color},    {S::None, false, true, S::Cross},
      {S::Color, true, true, S::Color},   {S::Color, true, false, S::None},
      {S::Color, false, true, S::None},   {S::Color, false, false, S::None},
      {S::Cross, true, false, S::None},   {S::Cross, false, true, S::None},
      {S::Wrong, true, true, S::None},    {S::Wrong, false, false, S::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalcChangedCellState(c.first, c.colorTool, c.autoCheck), c.change)
        << "first " << static_cast<int>(c.first) << " colour tool " << c.colorTool << " auto-check " << c.autoCheck;
}

TEST(MarkingRules, WhichCellsTakeAChange) {
  struct Case {
    S state;
    S change;
    bool colorTool;
    bool autoCheck;
    bool takes;
  };
  // A None change clears only the tool's own mark: the colour tool clears Color, and only without
  // auto-check, while the other tool clears Cross. So a colour stroke begun on a cross gets None
  // as its change, yet leaves that cross standing.
  const Case cases[] = {
      {S::None, S::Color, true, false, true},    {S::Cross, S::Color, true, false, false},
      {S::Color, S::Cross, false, false, false}, {S::None, S::Cross, false, true, true},
      {S::Color, S::Color, true, true, false},   {S::Wrong, S::None, true, false, false},
      {S::Wrong, S::Cross, false, false, false}, {S::Color, S::None, true, false, true},
      {S::Color, S::None, true, true, false},    {S::Color, S::None, false, false, false},
      {S::Cross, S::None, false, false, true},   {S::Cross, S::None, true, false, false},
      {S::None, S::None, true, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PossibleChangeCellState(c.state, c.change, c.colorTool, c.autoCheck), c.takes)
        << "state " << static_cast<int>(c.state) << " change " << static_cast<int>(c.change);
}

TEST(MarkingRules, StrokesWalkFromTheFirstCell) {
  // The length counts the first cell, so 3 from x = 3 ends at x = 1. Down lowers y, because row 0
  // is the bottom one.
  EXPECT_EQ(StrokeCells(TouchDir::Left, {3, 1}, 3), (std::vector<CellIndex>{{3, 1}, {2, 1}, {1, 1}}));
  EXPECT_EQ(StrokeCells(TouchDir::Right, {0, 0}, 2), (std::vector<CellIndex>{{0, 0}, {1, 0}}));
  EXPECT_EQ(StrokeCells(TouchDir::Down, {2, 4}, 3), (std::vector<CellIndex>{{2, 4}, {2, 3}, {2, 2}}));
  EXPECT_EQ(StrokeCells(TouchDir::Up, {2, 0}, 2), (std::vector<CellIndex>{{2, 0}, {2, 1}}));
  EXPECT_EQ(StrokeCells(TouchDir::None, {1, 1}, 1), (std::vector<CellIndex>{{1, 1}}));
}

TEST(MarkingRules, ProgressTextRoundTrips) {
  // A 3 x 2 board: bottom row coloured, crossed, empty; top row empty, empty, wrong.
  const std::vector<S> states{S::Color, S::Cross, S::None, S::None, S::None, S::Wrong};
  // Each digit is the number of a state, by rows from the bottom and left to right: the wrong cell
  // at x = 2, y = 1 is digit 1 * 3 + 2 = 5, the last.
  EXPECT_EQ(ProgressText(states), "120003");
  EXPECT_EQ(ParseProgress("120003", 3, 2).value(), states);
}

TEST(MarkingRules, DamagedProgressIsRefusedWithAReason) {
  // Positions count from 0. The texts with a bad character have the right length of six, so only
  // the character can be at fault.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"12000", "holds 5 cells where the board has 6"},
      {"1200030", "holds 7 cells where the board has 6"},
      {"120043", "character other than 0 to 3 at position 4"},
      {"12000-", "character other than 0 to 3 at position 5"},
      {"", "holds 0 cells"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseProgress(c.text, 3, 2);
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_NE(parsed.error().message.find(c.reason), std::string::npos) << parsed.error().message;
  }
}

}  // namespace
}  // namespace Gridlo
