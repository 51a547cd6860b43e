#include "game/ui/effects/scroll_step.h"

#include <cmath>

namespace Ubo {

float ScrollStep(float x, float speed, float deltaTime, float width) {
  if (!(width > 0.0f)) return x;
  float next = x - speed * deltaTime;
  const float span = 2.0f * width;
  // Whole spans at once (a copy keeps to (-width, width]): a long frame needs no loop.
  if (next <= -width) next += span * (std::floor((-width - next) / span) + 1.0f);
  else if (next > width) next -= span * std::ceil((next - width) / span);
  return next;
}

}  // namespace Ubo
