/*
 * Checks EaseValue, which maps a progress of 0 to 1 onto a curve, for its end points, for known
 * values in between and for its shape. The shape test separates the Back curves, which leave the
 * range 0 to 1, from those that must rise steadily.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace eng {
namespace {

// Kept by hand: a new curve is covered by the loops below only once it is added here.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,    Ease::OutSine,  Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                         Ease::InOutQuart, Ease::InBack,    Ease::OutBack,  Ease::InOutBack};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    // Compared exactly, not nearly, so a finished tween lands on its target without a rounding
    // error.
    EXPECT_EQ(EaseValue(e, 0.0), 0.0);
    EXPECT_EQ(EaseValue(e, 1.0), 1.0);
    EXPECT_EQ(EaseValue(e, -0.5), 0.0);
    EXPECT_EQ(EaseValue(e, 1.5), 1.0);
  }
}

TEST(EaseTest, KnownPoints) {
  struct Case {
    Ease ease;
    double t;
    double expected;
  };
  // The in-out curves join two mirrored halves. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at
  // 0.75 it is 1 - 0.125 = 0.875. InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125.
  const Case cases[] = {
      {Ease::Linear, 0.3, 0.3},
      {Ease::InQuad, 0.5, 0.25},
      {Ease::OutQuad, 0.5, 0.75},
      {Ease::InOutQuad, 0.25, 0.125},
      {Ease::InOutQuad, 0.75, 0.875},
      {Ease::InCubic, 0.5, 0.125},
      {Ease::OutCubic, 0.5, 0.875},
      {Ease::InOutCubic, 0.75, 0.9375},
      {Ease::InQuart, 0.5, 0.0625},
      {Ease::OutQuart, 0.5, 0.9375},
      {Ease::InOutQuart, 0.25, 0.03125},
      {Ease::InOutQuart, 0.5, 0.5},
      {Ease::InSine, 0.5, 1.0 - std::sqrt(0.5)},
      {Ease::OutSine, 0.5, std::sqrt(0.5)},
      {Ease::InOutSine, 0.5, 0.5},
      {Ease::InOutBack, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-9);
  }
}

TEST(EaseTest, BackCurvesOvershootTheOtherCurvesDoNot) {
  EXPECT_LT(EaseValue(Ease::InBack, 0.2), 0.0);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8), 1.0);
  for (Ease e : kAll) {
    if (e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack) continue;
    // Starting from 0 also catches a first value below zero. With the end fixed at 1, values that
    // never fall stay within 0 and 1.
    double previous = 0.0;
    for (int i = 1; i <= 100; ++i) {
      const double v = EaseValue(e, i / 100.0);
      EXPECT_GE(v, previous) << static_cast<int>(e) << " at " << i;
      previous = v;
    }
  }
}

}  // namespace
}  // namespace eng
