#include <gtest/gtest.h>

#include "engine/tween/tween_time.h"

namespace eng {
namespace {

TEST(TweenTimeTest, SplitPositionIntoLoops) {
  struct Case {
    double position;
    int loops;
    bool forward;
    LoopPoint expected;
  };
  // Loops of 2 seconds.
  const Case cases[] = {
      {0.0, 3, true, {0, 0.0}},
      {-1.0, 3, false, {0, 0.0}},
      {1.0, 3, true, {0, 1.0}},
      {3.0, 3, true, {1, 1.0}},
      // A boundary belongs to the loop it was reached through.
      {2.0, 3, true, {0, 2.0}},
      {2.0, 3, false, {1, 0.0}},
      {4.0, 3, true, {1, 2.0}},
      // The end and beyond stay at the end of the last loop, either way.
      {6.0, 3, true, {2, 2.0}},
      {9.0, 3, false, {2, 2.0}},
      {7.0, kInfiniteLoops, true, {3, 1.0}},
      {2000.0, kInfiniteLoops, true, {999, 2.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(SplitPosition(c.position, 2.0, c.loops, c.forward), c.expected);
  }
}

}  // namespace
}  // namespace eng
