#include "engine/widgets/pixel_snap.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {
namespace {

TEST(PixelSnapTest, SpansLandOnWholePixelsAtLeastOneWide) {
  struct Case {
    float lo, hi;
    PixelSpan expected;
  };
  const Case cases[] = {
      {10.08f, 10.92f, {10, 11}},   // thinner than a pixel, between two pixel centres
      {10.6f, 11.44f, {11, 12}},    // thin, straddling a pixel edge: the pixel holding its middle
      {3.2f, 3.3f, {3, 4}},         // a sliver still makes a pixel
      {99.16f, 100.84f, {99, 101}}, // 1.68 wide rounds to two
      {20.0f, 23.36f, {20, 23}},    // already on a pixel edge, 3.36 wide rounds to three
      {-2.4f, -1.6f, {-3, -2}},     // left of the screen
      {0.0f, 540.0f, {0, 540}},     // whole pixels stay put
      {5.0f, 5.0f, {5, 5}},         // empty stays empty
      {7.0f, 6.0f, {7, 6}},         // turned inside out: left alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi);
    EXPECT_EQ(SnapSpanToPixels(c.lo, c.hi), c.expected);
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const PixelSpan bad = SnapSpanToPixels(nan, 1.0f);
  EXPECT_TRUE(bad.lo != bad.lo);  // not a number passes through rather than making a pixel
}

TEST(PixelSnapTest, ARectSnapsBothAxes) {
  EXPECT_EQ(SnapRectToPixels({10.2f, 40.3f, 0.84f, 300.5f}), (Rect{10, 40, 1, 301}));
}

}  // namespace
}  // namespace eng
