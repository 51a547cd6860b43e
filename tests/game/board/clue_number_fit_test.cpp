/*
 * Checks the two scalings of clue numbers: narrowing text that is too wide for its box, and
 * enlarging numbers as the board is zoomed.
 */
#include "game/board/clue_number_fit.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

TEST(ClueNumberFitTest, WideTextIsSqueezedToLeaveAGapAtBothSides) {
  struct Case {
    const char* what;
    float textWidth, boxWidth, fontSize, squeeze;
  };
  // The gap is 0.12 of the font size, 1.68 at 14. The 17 has 16.8 - 1.68 = 15.12 to fit 19.5 into,
  // about 0.78. Text is never widened, and a box smaller than the gap leaves it alone.
  const Case cases[] = {
      {"a narrow digit keeps its shape", 6.0f, 8.4f, 14.0f, 1.0f},
      {"bold 17 in a 25x25 column", 19.5f, 16.8f, 14.0f, (16.8f - 1.68f) / 19.5f},
      {"a digit just filling its box", 8.4f, 8.4f, 14.0f, (8.4f - 1.68f) / 8.4f},
      {"exactly the room", 7.0f, 8.68f, 14.0f, 1.0f},
      {"no text", 0.0f, 8.4f, 14.0f, 1.0f},
      {"a box with no room", 9.0f, 1.0f, 14.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(ClueNumberSqueeze(c.textWidth, c.boxWidth, c.fontSize), c.squeeze, 1e-4f);
  }
}

TEST(ClueNumberFitTest, LargeNumbersGrowWithTheZoomWithinTheCellAndTheStrip) {
  struct Case {
    const char* what;
    float zoom, thickness, cell, content, strip, growth;
  };
  // The smallest limit wins, but never below 1: the zoom, cell * zoom / thickness (30 * 3 / 45 =
  // 2) and strip / content (130 / 65 = 2). A strip of 0 sets no limit.
  const Case cases[] = {
      {"unzoomed", 1.0f, 14, 19.2f, 20, 130, 1.0f},
      {"a short row at the limit", 3.4f, 14, 19.2f, 20, 130, 3.4f},
      {"a long row fills its strip", 3.4f, 14, 19.2f, 65, 130, 2.0f},
      {"a row already filling it", 3.4f, 14, 19.2f, 130, 130, 1.0f},
      {"a row too long even unzoomed stays put", 3.4f, 14, 19.2f, 200, 130, 1.0f},
      {"a number thicker than a cell stops at it", 3.0f, 45, 30, 10, 500, 2.0f},
      {"zoomed out past 1", 0.5f, 14, 19.2f, 20, 130, 1.0f},
      {"a strip not laid out yet", 2.0f, 14, 19.2f, 20, 0, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(LargeClueGrowth(c.zoom, c.thickness, c.cell, c.content, c.strip), c.growth, 1e-4f);
  }
}

}  // namespace
}  // namespace Gridlo
