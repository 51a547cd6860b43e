#include "game/ui/stage_list_focus.h"

#include <cmath>
#include <limits>

namespace StageListFocus {

int StepFocus(const std::vector<eng::Vec2>& centres, int from, Step step) {
  if (centres.empty()) return -1;
  if (from < 0 || from >= static_cast<int>(centres.size())) return 0;
  const eng::Vec2 at = centres[static_cast<std::size_t>(from)];
  const bool horizontal = step == Step::Left || step == Step::Right;
  const float sign = (step == Step::Right || step == Step::Up) ? 1.0f : -1.0f;
  int best = from;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const float along = ((horizontal ? centres[i].x - at.x : centres[i].y - at.y)) * sign;
    const float across = std::abs(horizontal ? centres[i].y - at.y : centres[i].x - at.x);
    if (along <= 1.0f) continue;  // not that way
    // A button off the line costs more than one straight ahead at the same distance.
    const float score = along + 3.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace StageListFocus
