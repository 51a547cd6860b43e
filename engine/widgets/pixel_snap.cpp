/*
 * Rounds spans to whole pixels around their centre, and rectangles one axis at a time.
 */
#include "engine/widgets/pixel_snap.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelSpan SnapSpanToPixels(float lo, float hi) {
  const float width = hi - lo;
  // The negated test also catches NaN.
  if (!(width > 0.0f) || !std::isfinite(width)) return {lo, hi};
  // For 10.25 to 10.75, width 0.5 becomes 1 and the result is 10 to 11.
  const float pixels = std::max(1.0f, std::round(width));
  const float start = std::round((lo + hi) * 0.5f - pixels * 0.5f);
  return {start, start + pixels};
}

Rect SnapRectToPixels(const Rect& screen) {
  const PixelSpan x = SnapSpanToPixels(screen.x, screen.xMax());
  const PixelSpan y = SnapSpanToPixels(screen.y, screen.yMax());
  return {x.lo, y.lo, x.hi - x.lo, y.hi - y.lo};
}

}  // namespace eng
