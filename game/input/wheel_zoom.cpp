/*
 * Stateless zoom arithmetic that screens out unusable floats before computing.
 */
#include "game/input/wheel_zoom.h"

#include <algorithm>
#include <cmath>

namespace Gridlo {

float WheelZoomScale(float scale, float steps, float minZoom, float maxZoom) {
  if (!std::isfinite(scale) || scale <= 0) scale = minZoom;
  if (!std::isfinite(steps)) steps = 0;
  // Two notches up from 1 give 1.15 * 1.15 = 1.3225, and a negative step divides by the same
  // factor.
  return std::clamp(scale * std::pow(WHEEL_ZOOM_FACTOR, steps), minZoom, maxZoom);
}

eng::Vec2 ZoomAroundPoint(eng::Vec2 contentPosition, eng::Vec2 point, float oldScale, float newScale) {
  // Written as !(oldScale > 0) so that NaN is caught too.
  if (!(oldScale > 0) || !std::isfinite(oldScale) || !std::isfinite(newScale)) return contentPosition;
  // With the pivot at 100 and the pointer at 300, zooming from 1 to 2 gives 300 - 200 * 2 = -100.
  return point - (point - contentPosition) * (newScale / oldScale);
}

}  // namespace Gridlo
