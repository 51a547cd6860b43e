#include "game/input/zoom_pan_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Gridlo::TouchDir;

TEST(ZoomPanMathTest, APinchStepZoomsByTheDistanceRatioAndPansWithTheMidpoint) {
  using Gridlo::BoardView;
  using Gridlo::FingerPair;
  struct Case {
    const char* what;
    BoardView view;
    FingerPair before, now;
    float moveSpeed;
    BoardView expected;
  };
  const Case cases[] = {
      {"one finger 100 px away from a still one 400 px off", {1.0f, {270, 480}}, {{70, 480}, {470, 480}},
       {{70, 480}, {570, 480}}, 1.0f, {1.25f, {320, 480}}},
      {"spread about a point left of the board's centre", {1.0f, {270, 480}}, {{150, 480}, {250, 480}},
       {{100, 480}, {300, 480}}, 1.0f, {2.0f, {340, 480}}},
      {"closed below the smallest zoom", {1.0f, {270, 480}}, {{70, 480}, {470, 480}},
       {{170, 480}, {370, 480}}, 1.0f, {1.0f, {270, 480}}},
      {"spread beyond the largest zoom", {1.8f, {270, 480}}, {{170, 480}, {370, 480}},
       {{70, 480}, {470, 480}}, 1.0f, {2.0f, {270, 480}}},
      {"both fingers moved alike: a pan only", {1.5f, {270, 480}}, {{170, 480}, {370, 480}},
       {{190, 470}, {390, 470}}, 1.0f, {1.5f, {290, 470}}},
      {"the pan times the move speed", {1.5f, {270, 480}}, {{170, 480}, {370, 480}},
       {{190, 470}, {390, 470}}, 2.0f, {1.5f, {310, 460}}},
      {"fingers on one spot give no ratio", {1.5f, {270, 480}}, {{100, 100}, {100, 100}},
       {{140, 100}, {100, 100}}, 1.0f, {1.5f, {290, 480}}},
  };
  for (const Case& c : cases) {
    const BoardView got = Gridlo::PinchStep(c.view, c.before, c.now, 1.0f, 2.0f, c.moveSpeed);
    EXPECT_FLOAT_EQ(got.scale, c.expected.scale) << c.what;
    EXPECT_FLOAT_EQ(got.position.x, c.expected.position.x) << c.what;
    EXPECT_FLOAT_EQ(got.position.y, c.expected.position.y) << c.what;
  }

  // Steps chain: two half steps end where one whole step does.
  const BoardView start{1.0f, {270, 480}};
  const FingerPair from{{100, 400}, {300, 420}}, half{{80, 390}, {340, 440}}, to{{60, 380}, {380, 460}};
  const BoardView whole = Gridlo::PinchStep(start, from, to, 1.0f, 2.0f, 1.0f);
  const BoardView halves =
      Gridlo::PinchStep(Gridlo::PinchStep(start, from, half, 1.0f, 2.0f, 1.0f), half, to, 1.0f, 2.0f, 1.0f);
  EXPECT_FLOAT_EQ(halves.scale, whole.scale);
  EXPECT_NEAR(halves.position.x, whole.position.x, 1e-3f);
  EXPECT_NEAR(halves.position.y, whole.position.y, 1e-3f);
}

TEST(ZoomPanMathTest, CoveringRules) {
  const eng::Vec2 viewport{480, 480};
  struct Case {
    const char* what;
    eng::Vec2 position, scaledSize, expected;
  };
  const Case cases[] = {
      {"same size as the viewport: every pan undone", {30, -20}, {480, 480}, {0, 0}},
      {"zoomed, pushed far right: left edges meet", {1000, 0}, {960, 960}, {240, 0}},
      {"zoomed, pushed far down-left", {-500, -900}, {960, 960}, {-240, -240}},
      {"zoomed, inside the range: untouched", {100, -50}, {960, 960}, {100, -50}},
      {"narrower than the viewport: offset negated", {30, 0}, {320, 480}, {-30, 0}},
      {"shorter and pushed up: y negated, x covered", {0, 40}, {480, 320}, {0, -40}},
  };
  for (const Case& c : cases) {
    const eng::Vec2 got = Gridlo::KeepInScrollArea(c.position, c.scaledSize, viewport);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
  }
}

TEST(ZoomPanMathTest, OutsideSidesOfTheViewport) {
  const eng::Vec2 size{480, 480};
  EXPECT_EQ(Gridlo::OutsideSides({0, 0}, size), TouchDir::None);  // edges are inside
  EXPECT_EQ(Gridlo::OutsideSides({480, 480}, size), TouchDir::None);
  EXPECT_EQ(Gridlo::OutsideSides({-1, 100}, size), TouchDir::Left);
  EXPECT_EQ(Gridlo::OutsideSides({500, 500}, size), TouchDir::Right | TouchDir::Up);
  EXPECT_EQ(Gridlo::OutsideSides({-3, -3}, size), TouchDir::Left | TouchDir::Down);
}

TEST(ZoomPanMathTest, ZoomResetLandsOnTheTarget) {
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(2.0f, 1.0f, 0.1f, 0.2f), 1.5f);
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(2.0f, 1.0f, 0.2f, 0.2f), 1.0f);
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(2.0f, 1.0f, 0.5f, 0.2f), 1.0f);
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(1.7f, 1.0f, 0.0f, 0.0f), 1.0f);
}

}  // namespace
