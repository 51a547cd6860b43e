/*
 * Checks that the zoom limit is the fingertip's size in pixels divided by the unzoomed cell's,
 * with a floor of 2 that also answers for inputs giving no usable ratio.
 */
#include "game/input/zoom_limit.h"

#include <gtest/gtest.h>

#include <limits>

namespace Gridlo {
namespace {

TEST(ZoomLimitTest, AFingertipIsSevenMillimetres) {
  // Density counts pixels per inch of 25.4 mm, so 160 gives 160 / 25.4 * 7 = 44.09 pixels.
  EXPECT_NEAR(FingerCellPixels(160), 44.09f, 0.01f);
  EXPECT_NEAR(FingerCellPixels(400), 110.24f, 0.01f);
  EXPECT_NEAR(FingerCellPixels(25.4f), 7.0f, 1e-5f);
}

TEST(ZoomLimitTest, ZoomsUntilACellIsAFingertipAndNeverLessThanDouble) {
  struct Case {
    const char* board;
    float dpi;
    float cellPixels;
    float limit;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The vanishing cell has a ratio of about 1e32, which a float still holds, so a test for
  // infinity or NaN alone would let it through.
  const Case cases[] = {
      {"25x25 on a 1080-wide phone", 400, 32.26f, 110.24f / 32.26f},
      {"20x20 there", 400, 40.32f, 110.24f / 40.32f},
      {"10x10 there", 400, 80.64f, 2.0f},  // 5.1 mm: double is already past 7 mm
      {"5x5 there", 400, 161.28f, 2.0f},
      {"25x25 at 540x960 headless", 160, 16.13f, 44.09f / 16.13f},
      {"a cell exactly 3.5 mm", 400, 55.12f, 2.0f},
      {"a desktop monitor", 96, 16.13f, 2.0f},
      {"no cell yet", 400, 0.0f, 2.0f},
      {"a negative size", 400, -3.0f, 2.0f},
      {"no density", 0, 32.0f, 2.0f},
      {"not a number", nan, 32.0f, 2.0f},
      {"a vanishing cell", 400, 1e-30f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    EXPECT_NEAR(BoardZoomLimit(c.dpi, c.cellPixels), c.limit, 1e-3f);
  }
}

}  // namespace
}  // namespace Gridlo
