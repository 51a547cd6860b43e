// One textured, tinted quad of a widget: what the widgets hand to the draw pass.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace eng {

class Texture;

struct UiQuad {
  // Lower-left, upper-left, upper-right, lower-right: in the widget's local coordinates
  // when a widget makes it, in screen pixels once the draw pass has placed it.
  std::array<Vec2, 4> corners;
  // Texture coordinates from 0 to 1 with the origin at the texture's lower-left.
  Rect uv{0, 0, 1, 1};
  Color color;
  const Texture* texture = nullptr;  // none: a plain coloured quad
};

// A quad covering an axis-aligned rectangle.
inline UiQuad RectQuad(const Rect& r, const Rect& uv, Color color, const Texture* texture) {
  return {{Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.y}},
          uv,
          color,
          texture};
}

}  // namespace eng
