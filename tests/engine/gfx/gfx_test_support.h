// Helpers shared by the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gfx/image.h"

namespace eng::test {

// Channels may differ by `tolerance`: SDL blends with 8-bit arithmetic.
inline ::testing::AssertionResult PixelNear(const Image& frame, int x, int y, Rgba8 expected,
                                            int tolerance = 1) {
  const Rgba8 got = frame.GetPixel(x, y);
  const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b) &&
      near(got.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << ","
         << int(got.b) << "," << int(got.a) << ", expected " << int(expected.r) << ","
         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a);
}

}  // namespace eng::test
