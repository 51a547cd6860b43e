/*
 * Checks the plain functions that turn finger positions into board cells and runs of cells. A
 * point becomes the nearest cell, two cells become a straight run with a direction, a length and
 * an end, and the run becomes a rectangle to draw. Further cases cover a finger that leaves the
 * board, over the clues or past an edge, where the board scrolls along. Cells count from the lower
 * left, and no engine or scene is needed.
 */
#include "game/input/drag_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Gridlo::CellIndex;
using Gridlo::TouchDir;

// The length counts both end cells, so it is the longer extent plus one. From {5,5} to {4,1} the
// extents are 1 and 4, which gives Down, 5 cells and the end {5,1}: the end keeps the start's
// coordinate on the shorter axis.
TEST(DragRunTest, LongerExtentWinsAndTiesAreVertical) {
  struct Case {
    CellIndex first, last;
    TouchDir direction;
    int length;
    CellIndex end;
  };
  const Case cases[] = {
      {{2, 2}, {2, 2}, TouchDir::Down, 1, {2, 2}},   // a tap
      {{0, 0}, {3, 3}, TouchDir::Up, 4, {0, 3}},     // equal extents: vertical
      {{0, 0}, {4, 3}, TouchDir::Right, 5, {4, 0}},  // wider than tall
      {{5, 5}, {2, 4}, TouchDir::Left, 4, {2, 5}},
      {{5, 5}, {4, 1}, TouchDir::Down, 5, {5, 1}},   // the sideways wobble is dropped
      {{5, 5}, {6, 5}, TouchDir::Right, 2, {6, 5}},
      {{5, 5}, {4, 5}, TouchDir::Left, 2, {4, 5}},
  };
  for (const Case& c : cases) {
    const Gridlo::DragRun run = Gridlo::TouchDirAndLengthCalculate(c.first, c.last);
    EXPECT_EQ(run.direction, c.direction) << c.last.x << "," << c.last.y;
    EXPECT_EQ(run.Length(), c.length) << c.last.x << "," << c.last.y;
    EXPECT_EQ(run.end, c.end) << c.last.x << "," << c.last.y;
  }
}

TEST(DragRunTest, RunRectCoversTheRunFromItsLowerLeftCell) {
  const auto left = Gridlo::TouchDirAndLengthCalculate({5, 5}, {2, 4});
  // The run goes left from column 5 to column 2, so the rectangle starts at 2 x 10 and is 4 x 10
  // wide. Starting at the touched cell would draw it on the wrong side.
  EXPECT_EQ(Gridlo::RunRect({5, 5}, left, 10.0f), (eng::Rect{20, 50, 40, 10}));
  const auto down = Gridlo::TouchDirAndLengthCalculate({1, 4}, {1, 0});
  EXPECT_EQ(Gridlo::RunRect({1, 4}, down, 10.0f), (eng::Rect{10, 0, 10, 50}));
}

TEST(DragRunTest, PointsOffTheBoardGiveTheNearestEdgeCell) {
  const float cell = 480.0f / 25.0f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    eng::Vec2 offset;
    CellIndex cell;
  };
  // Converting a float too large for int is undefined in C++, so the limits must be applied while
  // the value is still a float. NaN compares false with everything and needs its own answer, the
  // first cell.
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{cell - 0.01f, cell}, {0, 1}},
      {{480, 480}, {24, 24}},  // the far edges belong to the last cells
      {{-5, 700}, {0, 24}},
      {{1e30f, -1e30f}, {24, 0}},  // no integer overflow
      {{nan, nan}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Gridlo::CellAtOffset(c.offset, cell, 25, 25), c.cell) << c.offset.x << "," << c.offset.y;
  }
  // 300 / 32 is 9.375, so both indexes are 9: the last column of ten, but an inner row of fifteen.
  EXPECT_EQ(Gridlo::CellAtOffset({300, 300}, 32.0f, 10, 15), (CellIndex{9, 9}));
}

// Off the board, Left or Up alone is enough to count as being over the clues, even combined with
// Down. Leaving by the right or the bottom still counts as the map, so a drag can go on there.
TEST(DragRunTest, FingerOverTheCluesIsOffTheBoard) {
  EXPECT_TRUE(Gridlo::IsOnMapArea(true, TouchDir::None));
  EXPECT_FALSE(Gridlo::IsOnMapArea(false, TouchDir::Left));
  EXPECT_FALSE(Gridlo::IsOnMapArea(false, TouchDir::Up));
  EXPECT_FALSE(Gridlo::IsOnMapArea(false, TouchDir::Left | TouchDir::Down));
  EXPECT_TRUE(Gridlo::IsOnMapArea(false, TouchDir::Right));
  EXPECT_TRUE(Gridlo::IsOnMapArea(false, TouchDir::Down | TouchDir::Right));
}

// The content moves against the finger's side: past the right edge it shifts by -5 in x, which
// brings further columns into view. Two sides at once add up to a diagonal step.
TEST(DragRunTest, AutoScrollMovesTheBoardTowardsTheFinger) {
  struct Case {
    TouchDir sides;
    eng::Vec2 step;
  };
  const Case cases[] = {
      {TouchDir::None, {0, 0}},
      {TouchDir::Down, {0, 5}},
      {TouchDir::Up, {0, -5}},
      {TouchDir::Left, {5, 0}},
      {TouchDir::Right, {-5, 0}},
      {TouchDir::Right | TouchDir::Down, {-5, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(Gridlo::AutoScrollStep(c.sides, 5.0f), c.step);
}

TEST(DragRunTest, ClampIntoRectKeepsEdges) {
  // The rectangle reaches from 30 to 510 in x and from 240 to 720 in y, so 600 becomes 510 and 100
  // becomes 240.
  const eng::Rect board{30, 240, 480, 480};
  EXPECT_EQ(Gridlo::ClampIntoRect({600, 100}, board), (eng::Vec2{510, 240}));
  EXPECT_EQ(Gridlo::ClampIntoRect({100, 300}, board), (eng::Vec2{100, 300}));
}

}  // namespace
