#include "engine/app/idle_wait.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {
namespace {

constexpr double kNothingDue = std::numeric_limits<double>::infinity();

// Runs still frames until the page counts as still.
void SettleStill(IdleWait& idle) {
  for (int i = 0; i < kStillFramesBeforeIdle; ++i) idle.After({}, kNothingDue);
}

TEST(IdleWait, KeepsTheFrameBeatWhileAnythingMovesAndForAWhileAfter) {
  const FrameActivity busy[] = {{.drew = true}, {.animating = true}, {.loading = true}, {.touching = true}};
  for (const FrameActivity& frame : busy) {
    IdleWait idle;
    SettleStill(idle);
    EXPECT_DOUBLE_EQ(idle.After(frame, kNothingDue), kFrameInterval);
    // The picture has just changed: the next frames keep the beat until it stood still.
    for (int i = 1; i < kStillFramesBeforeIdle; ++i) ASSERT_DOUBLE_EQ(idle.After({}, kNothingDue), kFrameInterval) << i;
    EXPECT_DOUBLE_EQ(idle.After({}, kNothingDue), kLongestIdleSleep);
  }
}

TEST(IdleWait, AStillPageSleepsUntilTheNextTimedWorkAtMostAQuarterSecond) {
  struct Case {
    double secondsToNextWork;
    double sleep;
  } const cases[] = {
      {kNothingDue, kLongestIdleSleep},
      {10.0, kLongestIdleSleep},
      {0.1, 0.1},
      {kFrameInterval, kFrameInterval},  // due by the next frame anyway
      {0.0, kFrameInterval},             // a routine waiting for the next frame
      {-0.5, kFrameInterval},            // overdue
  };
  for (const Case& c : cases) {
    IdleWait idle;
    SettleStill(idle);
    EXPECT_DOUBLE_EQ(idle.After({}, c.secondsToNextWork), c.sleep) << c.secondsToNextWork;
  }
}

TEST(IdleWait, TheStepAfterAPlannedSleepCoversItButAStallStaysCapped) {
  IdleWait idle;
  EXPECT_DOUBLE_EQ(idle.LongestStep(), 0.1);
  SettleStill(idle);
  idle.After({}, kNothingDue);
  EXPECT_GE(idle.LongestStep(), kLongestIdleSleep);
  EXPECT_LT(idle.LongestStep(), kLongestIdleSleep + 0.05);
  idle.After({.drew = true}, kNothingDue);
  EXPECT_DOUBLE_EQ(idle.LongestStep(), 0.1);
}

}  // namespace
}  // namespace eng
