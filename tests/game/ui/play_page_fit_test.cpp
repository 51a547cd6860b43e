/*
 * Checks FitPlayPage against a table of page heights, for a page drawn 960 high.
 */
#include "game/ui/play_page_fit.h"

#include <gtest/gtest.h>

namespace Ubo {
namespace {

TEST(PlayPageFitTest, OnlyScreensTallerThanThePageGiveTheirHeightToTheBoardAndThePad) {
  struct Case {
    const char* what;
    float pageHeight;
    PlayPageFit fit;
  };
  // At 1170 the spare height is 1170 - 960 = 210: the clues grow by 115.5 and the pad rises by
  // 107.1, both under their limits of 150 and 110, so the board stays put.
  const Case cases[] = {
      {"16:9 (540x960, 720x1280, 1080x1920)", 960, {}},
      {"wider than 16:9: the page is as drawn", 900, {}},
      {"19.5:9 (1080x2340)", 1170, {0.55f * 210, 0, 0.51f * 210}},
      {"a little taller", 1000, {0.55f * 40, 0, 0.51f * 40}},
      // Past both limits the board moves down by half of what is left.
      {"21:9 and beyond", 1400, {150, (440 - 150 - 110) * 0.5f, 110}},
  };
  for (const Case& c : cases) {
    const PlayPageFit fit = FitPlayPage(c.pageHeight, 960);
    EXPECT_FLOAT_EQ(fit.clueGrowth, c.fit.clueGrowth) << c.what;
    EXPECT_FLOAT_EQ(fit.boardDrop, c.fit.boardDrop) << c.what;
    EXPECT_FLOAT_EQ(fit.padLift, c.fit.padLift) << c.what;
  }
}

}  // namespace
}  // namespace Ubo
