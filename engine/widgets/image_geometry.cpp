#include "engine/widgets/image_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/widgets/ui_quad.h"

namespace eng {

Rect PreserveAspectRect(const Rect& area, Vec2 pictureSize, Vec2 pivot) {
  if (pictureSize.x <= 0 || pictureSize.y <= 0 || area.width <= 0 || area.height <= 0) return area;
  const float pictureRatio = pictureSize.x / pictureSize.y;
  const float areaRatio = area.width / area.height;
  Rect r = area;
  if (pictureRatio > areaRatio) {
    r.height = area.width / pictureRatio;
    r.y += (area.height - r.height) * pivot.y;
  } else {
    r.width = area.height * pictureRatio;
    r.x += (area.width - r.width) * pivot.x;
  }
  return r;
}

void AppendSimpleQuads(std::vector<UiQuad>& out, const Rect& area, const Rect& uv, Color color,
                       const Texture* texture) {
  if (area.width <= 0 || area.height <= 0) return;
  out.push_back(RectQuad(area, uv, color, texture));
}

void AppendSlicedQuads(std::vector<UiQuad>& out, const Rect& area, const Sprite& sprite,
                       Color color, float borderScale, bool fillCenter) {
  for (const SpritePiece& piece : SliceNine(sprite, area, borderScale, fillCenter))
    out.push_back(RectQuad(piece.screen, piece.uv, color, sprite.texture.get()));
}

namespace {

// A part of the picture given in the picture's own frame, -1 to 1 on both axes.
struct UnitRect {
  float x0, y0, x1, y1;
};

// The part of the area and of the texture that a unit rectangle covers.
UiQuad QuadFor(const UnitRect& u, const Rect& area, const Rect& uv, Color color,
               const Texture* texture) {
  const auto map = [](const Rect& r, float a, float b) {
    return std::pair{r.x + (a + 1) * 0.5f * r.width, r.x + (b + 1) * 0.5f * r.width};
  };
  const auto mapY = [](const Rect& r, float a, float b) {
    return std::pair{r.y + (a + 1) * 0.5f * r.height, r.y + (b + 1) * 0.5f * r.height};
  };
  const auto [ax0, ax1] = map(area, u.x0, u.x1);
  const auto [ay0, ay1] = mapY(area, u.y0, u.y1);
  const auto [ux0, ux1] = map(uv, u.x0, u.x1);
  const auto [uy0, uy1] = mapY(uv, u.y0, u.y1);
  return RectQuad({ax0, ay0, ax1 - ax0, ay1 - ay0}, {ux0, uy0, ux1 - ux0, uy1 - uy0}, color,
                  texture);
}

// Turns a rectangle of the sweep's own frame (starting at the top, clockwise) into the
// picture's frame: quarter turns and a mirror keep rectangles upright.
UnitRect FromSweepFrame(UnitRect r, RadialOrigin origin, bool clockwise) {
  if (!clockwise) r = {-r.x1, r.y0, -r.x0, r.y1};
  const auto turn = [](UnitRect q) {  // a quarter turn clockwise: (x, y) -> (y, -x)
    return UnitRect{q.y0, -q.x1, q.y1, -q.x0};
  };
  const int turns = origin == RadialOrigin::Top ? 0 : origin == RadialOrigin::Right ? 1
                    : origin == RadialOrigin::Bottom ? 2 : 3;
  for (int i = 0; i < turns; ++i) r = turn(r);
  return r;
}

// The sweep from the top, clockwise, through `angle` radians, as upright strips.
std::vector<UnitRect> SweepStrips(float angle, int strips) {
  constexpr float kPi = 3.14159265358979f;
  std::vector<UnitRect> out;
  if (angle <= 0) return out;
  strips = std::max(strips, 1);
  const float width = 1.0f / static_cast<float>(strips);
  // Right half: angles 0 to pi, the covered part of a strip runs from the cut to the top.
  if (angle >= kPi) {
    out.push_back({0, -1, 1, 1});
  } else {
    const float cot = std::cos(angle) / std::sin(angle);
    for (int i = 0; i < strips; ++i) {
      const float x0 = width * static_cast<float>(i), x1 = x0 + width;
      const float cut = std::clamp((x0 + x1) * 0.5f * cot, -1.0f, 1.0f);
      if (cut < 1.0f) out.push_back({x0, cut, x1, 1});
    }
  }
  // Left half: angles pi to 2 pi, covered from the bottom up to the cut.
  if (angle >= 2 * kPi) {
    out.push_back({-1, -1, 0, 1});
  } else if (angle > kPi) {
    const float b = angle - 2 * kPi;
    const float cot = std::cos(b) / std::sin(b);
    for (int i = 0; i < strips; ++i) {
      const float x1 = -width * static_cast<float>(i), x0 = x1 - width;
      const float cut = std::clamp((x0 + x1) * 0.5f * cot, -1.0f, 1.0f);
      if (cut > -1.0f) out.push_back({x0, -1, x1, cut});
    }
  }
  return out;
}

}  // namespace

void AppendFilledQuads(std::vector<UiQuad>& out, const Rect& area, const Rect& uv, Color color,
                       const Texture* texture, const FillSettings& fill) {
  const float amount = Clamp01(fill.amount);
  if (amount <= 0 || area.width <= 0 || area.height <= 0) return;
  switch (fill.method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      const bool fromFar = fill.origin == 1;  // right or top
      const float start = fromFar ? 1 - 2 * amount : -1;
      const float end = fromFar ? 1 : -1 + 2 * amount;
      const UnitRect part = fill.method == FillMethod::Horizontal ? UnitRect{start, -1, end, 1}
                                                                  : UnitRect{-1, start, 1, end};
      out.push_back(QuadFor(part, area, uv, color, texture));
      return;
    }
    case FillMethod::Radial360: {
      constexpr float kTwoPi = 6.28318530717958f;
      const auto origin = static_cast<RadialOrigin>(std::clamp(fill.origin, 0, 3));
      for (const UnitRect& strip : SweepStrips(amount * kTwoPi, fill.radialStrips))
        out.push_back(QuadFor(FromSweepFrame(strip, origin, fill.clockwise), area, uv, color, texture));
      return;
    }
  }
}

}  // namespace eng
