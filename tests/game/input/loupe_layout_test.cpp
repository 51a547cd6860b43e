#include "game/input/loupe_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Gridlo::CellWindow;
using Gridlo::LabelSide;
using Gridlo::LoupeSide;

TEST(LoupeLayoutTest, CellsBelowAFingertipWantTheLoupe) {
  // A fingertip (7 mm) at 160 dpi is 44.1 pixels; at 400 dpi 110.2.
  struct Case {
    float cellPixels, dpi;
    bool wanted;
  };
  const Case cases[] = {
      {16.1f, 160, true},    // 25 x 25 at 540 x 960
      {80.6f, 160, false},   // 5 x 5 at 540 x 960
      {44.0f, 160, true},    // just under a fingertip
      {44.2f, 160, false},
      {64.5f, 400, true},    // 25 x 25 zoomed in twice at 1080 wide, on a 400 dpi phone
      {161.0f, 400, false},  // 5 x 5 there
      {0.0f, 160, false},    // no board on screen
      {16.0f, 0, false},     // no density known: never a loupe from nonsense
      {16.0f, std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Gridlo::CellsNeedLoupe(c.cellPixels, c.dpi), c.wanted) << c.cellPixels << " @ " << c.dpi;
}

TEST(LoupeLayoutTest, TheWindowCentresOnTheFingerAndStaysOnTheBoard) {
  struct Case {
    Gridlo::CellIndex centre;
    int width, height;
    CellWindow window;
  };
  const Case cases[] = {
      {{12, 12}, 25, 25, {10, 10, 5, 5}},
      {{0, 0}, 25, 25, {0, 0, 5, 5}},      // a corner: slid onto the board
      {{1, 24}, 25, 25, {0, 20, 5, 5}},
      {{24, 3}, 25, 25, {20, 1, 5, 5}},
      {{7, 2}, 20, 10, {5, 0, 5, 5}},      // a board wider than tall
      {{2, 1}, 5, 3, {0, 0, 5, 3}},        // lower than the span: every row of it
      {{30, -4}, 25, 25, {20, 0, 5, 5}},   // a finger past the edges still gives board cells
  };
  for (const Case& c : cases)
    EXPECT_EQ(Gridlo::LoupeWindow(c.centre, 5, c.width, c.height), c.window) << c.centre.x << "," << c.centre.y;
  EXPECT_EQ(Gridlo::LoupeWindow({0, 0}, 5, 0, 0), CellWindow{});
}

TEST(LoupeLayoutTest, MagnifiedCellsAreAFingertipOrTwiceTheBoardsAndFitTheScreen) {
  EXPECT_FLOAT_EQ(Gridlo::LoupeCellPixels(16, 44, 540, 5), 44);    // a fingertip
  EXPECT_FLOAT_EQ(Gridlo::LoupeCellPixels(32, 44, 1080, 5), 64);   // twice the board's cell
  EXPECT_FLOAT_EQ(Gridlo::LoupeCellPixels(16, 110, 540, 5), 540 * 0.62f / 5);  // capped by the screen
}

TEST(LoupePlacementTest, AboveTheFingerUnlessTheTopEdgeIsNearThenBesideIt) {
  const eng::Rect screen{0, 0, 540, 960};
  const eng::Vec2 size{220, 300};
  struct Case {
    const char* what;
    eng::Vec2 finger;
    eng::Rect rect;
    LoupeSide side;
  };
  const Case cases[] = {
      {"middle", {270, 400}, {160, 440, 220, 300}, LoupeSide::Above},
      {"left edge: slid right, still above", {20, 400}, {0, 440, 220, 300}, LoupeSide::Above},
      {"right edge", {530, 400}, {320, 440, 220, 300}, LoupeSide::Above},
      {"exactly fits under the top", {270, 620}, {160, 660, 220, 300}, LoupeSide::Above},
      {"near the top, finger on the right: to its left", {400, 800}, {140, 660, 220, 300}, LoupeSide::Left},
      {"near the top, finger on the left: to its right", {100, 800}, {140, 660, 220, 300}, LoupeSide::Right},
      {"at the very top", {100, 955}, {140, 660, 220, 300}, LoupeSide::Right},
  };
  for (const Case& c : cases) {
    const Gridlo::LoupePlacement place = Gridlo::PlaceLoupe(c.finger, size, screen, 40);
    EXPECT_EQ(place.rect, c.rect) << c.what;
    EXPECT_EQ(place.side, c.side) << c.what;
    EXPECT_FALSE(place.rect.Contains(c.finger)) << c.what << ": never under the finger";
  }
}

TEST(LoupePlacementTest, ALoupeWiderThanEitherSideStaysOnTheScreen) {
  const eng::Rect screen{0, 0, 300, 500};
  const Gridlo::LoupePlacement place = Gridlo::PlaceLoupe({150, 450}, {200, 200}, screen, 40);
  EXPECT_GE(place.rect.x, 0.0f);
  EXPECT_LE(place.rect.xMax(), 300.0f);
  EXPECT_LE(place.rect.yMax(), 500.0f);
}

TEST(LengthLabelTest, BesideTheFingerInsideTheBoard) {
  const eng::Rect board{120, 230, 400, 400};
  const eng::Vec2 label{76, 52};
  struct Case {
    const char* what;
    eng::Vec2 finger;
    LabelSide preferred;
    eng::Vec2 centre;
  };
  const Case cases[] = {
      {"middle, left", {320, 430}, LabelSide::Left, {320 - 30 - 38, 456}},
      {"middle, right", {320, 430}, LabelSide::Right, {320 + 30 + 38, 456}},
      {"no room on the left: right", {140, 430}, LabelSide::Left, {140 + 30 + 38, 456}},
      {"no room on the right: left", {510, 430}, LabelSide::Right, {510 - 30 - 38, 456}},
      // The top row: the label stays on the board, off the column clues above it.
      {"top row", {320, 625}, LabelSide::Left, {252, 630 - 26}},
      {"bottom row", {320, 232}, LabelSide::Left, {252, 258}},
  };
  for (const Case& c : cases) {
    const eng::Vec2 centre = Gridlo::PlaceLengthLabel(c.finger, label, board, 30, c.preferred);
    EXPECT_FLOAT_EQ(centre.x, c.centre.x) << c.what;
    EXPECT_FLOAT_EQ(centre.y, c.centre.y) << c.what;
    const eng::Rect onScreen{centre.x - 38, centre.y - 26, 76, 52};
    EXPECT_TRUE(board.Contains(onScreen.min()) && board.Contains({onScreen.xMax(), onScreen.yMax()})) << c.what;
    EXPECT_FALSE(onScreen.Contains(c.finger)) << c.what << ": not under the fingertip";
  }
}

}  // namespace
