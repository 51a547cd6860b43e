#include "game/input/zoom_limit.h"

#include <algorithm>

namespace Gridlo {

namespace {
constexpr float MILLIMETRES_PER_INCH = 25.4f;
}  // namespace

float FingerCellPixels(float dpi) { return FINGER_CELL_MILLIMETRES * dpi / MILLIMETRES_PER_INCH; }

float BoardZoomLimit(float dpi, float cellPixelsAtZoom1) {
  if (!(dpi > 0.0f) || !(cellPixelsAtZoom1 > 0.0f)) return SMALLEST_ZOOM_LIMIT;
  const float limit = FingerCellPixels(dpi) / cellPixelsAtZoom1;
  // NaN or infinity from a degenerate board falls back too.
  if (!(limit < 1e6f)) return SMALLEST_ZOOM_LIMIT;
  return std::max(SMALLEST_ZOOM_LIMIT, limit);
}

}  // namespace Gridlo
