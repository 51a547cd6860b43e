// One textured, tinted quad of a widget: what the widgets hand to the draw pass.
#pragma once

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/gfx/renderer.h"

namespace eng {

class Texture;

struct UiQuad {
  // Bottom-left, bottom-right, top-right, top-left of the picture (the renderer's order):
  // in the widget's local coordinates when a widget makes it, in screen pixels once the
  // draw pass has placed it.
  QuadCorners corners{};
  // Texture coordinates from 0 to 1 with the origin at the texture's lower-left.
  Rect uv{0, 0, 1, 1};
  Color color;
  const Texture* texture = nullptr;  // none: a plain coloured quad
  // Laid on whole screen pixels, at least one wide, once placed (see pixel_snap.h).
  bool snapToPixels = false;
};

// A quad covering an axis-aligned rectangle.
inline UiQuad RectQuad(const Rect& r, const Rect& uv, Color color, const Texture* texture) {
  return {CornersOf(r), uv, color, texture, false};
}

}  // namespace eng
