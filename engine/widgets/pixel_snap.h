// Hairlines: a quad laid on whole screen pixels, at least one pixel wide on each side it
// has, so that a line thinner than a pixel, or falling between pixel centres, is still drawn.
#pragma once

#include "engine/core/rect.h"

namespace eng {

struct PixelSpan {
  float lo = 0.0f;
  float hi = 0.0f;
  constexpr bool operator==(const PixelSpan&) const = default;
};

// The span of whole pixels nearest [lo, hi]: its width rounded, never below one pixel,
// centred where the span was. An empty span stays as it is.
PixelSpan SnapSpanToPixels(float lo, float hi);

// Both axes of a screen rectangle snapped.
Rect SnapRectToPixels(const Rect& screen);

}  // namespace eng
