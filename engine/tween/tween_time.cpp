/*
 * Splits a timeline position into a loop number and the seconds inside that loop, the direction of
 * travel settling which loop owns a shared boundary.
 */
#include "engine/tween/tween_time.h"

#include <algorithm>
#include <cmath>

namespace eng {

LoopPoint SplitPosition(double position, double loopDuration, int loops, bool forward) {
  const bool endless = loops == kInfiniteLoops;
  if (!endless && position >= loopDuration * loops) return {loops - 1, loopDuration};
  if (position <= 0.0) return {0, 0.0};
  double index = std::floor(position / loopDuration);
  // With three loops of 2 seconds, position 4 is loop 1 at 2.0 going forward but loop 2 at 0.0
  // going backward.
  if (forward && index > 0.0 && position - index * loopDuration <= 0.0) index -= 1.0;
  if (!endless) index = std::min(index, static_cast<double>(loops - 1));
  const double local = std::clamp(position - index * loopDuration, 0.0, loopDuration);
  return {static_cast<std::int64_t>(index), local};
}

}  // namespace eng
