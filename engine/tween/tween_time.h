// Arithmetic of a tween's timeline: loops of one duration laid end to end.
#pragma once

#include <cstdint>

#include "engine/tween/tween_options.h"

namespace eng {

struct LoopPoint {
  std::int64_t loop = 0;
  double local = 0.0;  // seconds into that loop, 0 to the loop's duration
  bool operator==(const LoopPoint&) const = default;
};

// Where `position` falls on a timeline of `loops` loops (kInfiniteLoops: endless) of
// `loopDuration` (> 0) seconds. A position on a boundary between two loops belongs to the
// loop that ends there when reached moving forward and to the one that starts there when
// reached moving backward, so an arrival always shows the loop it came through.
LoopPoint SplitPosition(double position, double loopDuration, int loops, bool forward);

// Yoyo loops play every odd loop mirrored.
constexpr bool IsMirroredLoop(LoopType type, std::int64_t loop) {
  return type == LoopType::Yoyo && loop % 2 == 1;
}

}  // namespace eng
