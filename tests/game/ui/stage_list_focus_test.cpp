#include "game/ui/stage_list_focus.h"

#include <gtest/gtest.h>

namespace {

using StageListFocus::Step;
using StageListFocus::StepFocus;

// Two pages 480 wide side by side, each with a row of three buttons over a row of two
// (y up, so the top row has the larger y):
//   page 0: 0 1 2      page 1: 5 6 7
//           3 4                8
const std::vector<eng::Vec2> kTwoPages = {{80, 400},  {240, 400}, {400, 400}, {80, 250}, {240, 250},
                                          {560, 400}, {720, 400}, {880, 400}, {560, 250}};

TEST(StageListFocusTest, ArrowsMoveToTheNearestButtonThatWayAndOnToTheNextPage) {
  struct Case {
    int from;
    Step step;
    int to;
    const char* why;
  };
  const Case cases[] = {
      {-1, Step::Right, 0, "no focus yet: the first button"},
      {0, Step::Right, 1, "along the row"},
      {2, Step::Right, 5, "past the page's last column: the next page's first"},
      {5, Step::Left, 2, "and back"},
      {0, Step::Down, 3, "the row below"},
      {4, Step::Up, 1, "the row above, straight up"},
      {2, Step::Down, 4, "nothing straight below: the nearest below, the earlier of two as near"},
      {4, Step::Right, 8, "a row's end on the page: the same row on the next page, not the row above"},
      {0, Step::Left, 0, "nothing that way: the focus stays"},
      {3, Step::Down, 3, "the bottom row stays"},
      {7, Step::Right, 7, "the last page's edge stays"},
  };
  for (const Case& c : cases) EXPECT_EQ(StepFocus(kTwoPages, c.from, c.step), c.to) << c.why;
}

TEST(StageListFocusTest, AnEmptyListHasNoFocusAndAStaleIndexStartsOver) {
  EXPECT_EQ(StepFocus({}, -1, Step::Down), -1);
  EXPECT_EQ(StepFocus({}, 3, Step::Down), -1);
  EXPECT_EQ(StepFocus(kTwoPages, 42, Step::Left), 0);
}

}  // namespace
