// Axis-aligned rectangles.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/vec.h"

namespace eng {

// Axis-aligned rectangle: x and y are the lower-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// The smallest axis-aligned rectangle holding four corners (of a turned or flipped quad).
constexpr Rect BoundsOfCorners(const std::array<Vec2, 4>& corners) {
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
