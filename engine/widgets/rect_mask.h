// Clips the widgets below it to its rectangle, for drawing and for the pointer alike.
// Masks inside masks clip to the overlap of both.
#pragma once

#include "engine/core/component.h"
#include "engine/core/rect.h"

namespace eng {

class RectMask : public Component {
 public:
  // The rectangle's bounds on screen, in pixels.
  Rect ScreenRect() const;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace eng
