/*
 * Gives a mask's bounds on screen and the overlap of two rectangles.
 */
#include "engine/widgets/rect_mask.h"

#include <algorithm>

#include "engine/core/rect_transform.h"

namespace eng {

Rect RectMask::ScreenRect() const {
  return BoundsOfCorners(transform().WorldCorners());
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Spans 0 to 10 and 20 to 30 give 10 - 20 = -10, clamped to a width of 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace eng
