/*
 * Checks the pure arithmetic behind pinching, panning and resetting the zoom, with no engine or
 * scene. A pinch goes through three steps: two finger moves become a change of distance, that
 * change becomes a new zoom, and the board's position shifts along the pinch direction. Further
 * cases keep the moved board over its viewport, tell on which sides a point leaves it, and bring
 * the zoom back to a target over time.
 */
#include "game/input/zoom_pan_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Gridlo::TouchDir;

// A zero vector has no length to divide by, so it must come back as zero and not as NaN, which
// would then spread into the board's position. {3, 4} has length 5 and gives {0.6, 0.8}.
TEST(ZoomPanMathTest, ZeroDirectionStaysZero) {
  const eng::Vec2 zero = Gridlo::SafeNormalized({0, 0});
  EXPECT_EQ(zero, (eng::Vec2{0, 0}));
  const eng::Vec2 unit = Gridlo::SafeNormalized({3, 4});
  EXPECT_FLOAT_EQ(unit.x, 0.6f);
  EXPECT_FLOAT_EQ(unit.y, 0.8f);
  const eng::Vec2 shifted = Gridlo::PinchShiftedPosition({100, 100}, zero, 80.0f, 1.0f, 1.5f, 2.0f);
  EXPECT_EQ(shifted, (eng::Vec2{100, 100}));
}

TEST(ZoomPanMathTest, PinchZoomFollowsTheFingersDistance) {
  // One finger 100 px away from a still one, along the line between them.
  const float d = Gridlo::PinchDistanceChange({200, 100}, {100, 0}, {0, 100}, {0, 0});
  // The moved finger was at x 100 and is now at 200, so the distance to the still one grew from
  // 100 to 200.
  EXPECT_FLOAT_EQ(d, 100.0f);
  EXPECT_FLOAT_EQ(Gridlo::PinchDistanceChange({100, 100}, {-100, 0}, {0, 100}, {0, 0}), -100.0f);
  struct Case {
    float current, change, expected;
  };
  const Case cases[] = {
      {1.0f, 100.0f, 1.25f}, {1.0f, -100.0f, 1.0f}, {1.9f, 100.0f, 2.0f}, {1.5f, -80.0f, 1.3f}, {2.0f, 0.0f, 2.0f},
  };
  // The new zoom is current + change * 0.0025, held between 1 and 2: 1.9 + 0.25 would be 2.15 and
  // stops at 2.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Gridlo::PinchZoom(c.current, c.change, 0.0025f, 1.0f, 2.0f), c.expected);
  }
}

TEST(ZoomPanMathTest, PinchSlidesAwayFromThePressedPointWhileSpreading) {
  // Fully zoomed, the board's centre moves the whole distance; at zoom 1 half of it.
  EXPECT_EQ(Gridlo::PinchShiftedPosition({100, 100}, {1, 0}, 100.0f, 1.0f, 2.0f, 2.0f), (eng::Vec2{0, 100}));
  EXPECT_EQ(Gridlo::PinchShiftedPosition({100, 100}, {1, 0}, 100.0f, 1.0f, 1.0f, 2.0f), (eng::Vec2{50, 100}));
  EXPECT_EQ(Gridlo::PinchShiftedPosition({100, 100}, {0, 1}, -40.0f, 1.0f, 2.0f, 2.0f), (eng::Vec2{100, 140}));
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
  // On an axis where the board is larger than the viewport, the offset may reach half the surplus
  // either way: (960 - 480) / 2 = 240.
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
  // Local y grows upwards, so 500 lies above the viewport; a corner sets two flags at once.
  EXPECT_EQ(Gridlo::OutsideSides({500, 500}, size), TouchDir::Right | TouchDir::Up);
  EXPECT_EQ(Gridlo::OutsideSides({-3, -3}, size), TouchDir::Left | TouchDir::Down);
}

TEST(ZoomPanMathTest, ZoomResetLandsOnTheTarget) {
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(2.0f, 1.0f, 0.1f, 0.2f), 1.5f);
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(2.0f, 1.0f, 0.2f, 0.2f), 1.0f);
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(2.0f, 1.0f, 0.5f, 0.2f), 1.0f);
  // With no duration the target is reached at once, without dividing zero by zero.
  EXPECT_FLOAT_EQ(Gridlo::ZoomResetStep(1.7f, 1.0f, 0.0f, 0.0f), 1.0f);
}

}  // namespace
