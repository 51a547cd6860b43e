#include "engine/app/idle_wait.h"

#include <algorithm>

namespace eng {
namespace {

// A step longer than this after an unplanned stall (a dragged window) would jump the game.
constexpr double kLongestStallStep = 0.1;

}  // namespace

double IdleWait::After(const FrameActivity& frame, double secondsToNextWork) {
  const bool busy = frame.drew || frame.animating || frame.loading || frame.touching;
  stillFrames_ = busy ? 0 : std::min(stillFrames_ + 1, kStillFramesBeforeIdle);
  if (stillFrames_ < kStillFramesBeforeIdle || secondsToNextWork <= kFrameInterval) {
    planned_ = kFrameInterval;
  } else {
    planned_ = std::min(secondsToNextWork, kLongestIdleSleep);
  }
  return planned_;
}

double IdleWait::LongestStep() const { return std::max(kLongestStallStep, planned_ + kFrameInterval); }

}  // namespace eng
