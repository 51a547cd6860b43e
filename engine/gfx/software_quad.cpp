#include "engine/gfx/software_quad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Signed area test of p against the edge from a to b.
float EdgeValue(Vec2 a, Vec2 b, Vec2 p) { return Cross(b - a, p - a); }

struct Rgba {
  float r, g, b, a;
};

Rgba Texel(const Image& image, int x, int y) {
  x = std::clamp(x, 0, image.Width() - 1);
  y = std::clamp(y, 0, image.Height() - 1);
  const Rgba8 p = image.GetPixel(x, y);
  return {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b),
          static_cast<float>(p.a)};
}

// `u` and `v` in texels, origin at the texture's bottom-left corner.
Rgba Sample(const Image& image, FilterMode filter, float u, float v) {
  if (filter == FilterMode::Point) {
    return Texel(image, static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
  }
  const float x = u - 0.5f;
  const float y = v - 0.5f;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  const Rgba a = Texel(image, x0, y0), b = Texel(image, x0 + 1, y0);
  const Rgba c = Texel(image, x0, y0 + 1), d = Texel(image, x0 + 1, y0 + 1);
  const auto mix = [&](float p, float q, float r, float s) {
    return Lerp(Lerp(p, q, fx), Lerp(r, s, fx), fy);
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
          mix(a.a, b.a, c.a, d.a)};
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

void DrawSoftwareQuad(const PixelTarget& target, const PixelRect& clip, const QuadCorners& corners,
                      const Image* picture, FilterMode filter, const Rect& uv, const Color& tint) {
  // Convex and of one winding: every consecutive pair of edges turns the same way.
  std::array<float, 4> turns{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4], c = corners[(i + 2) % 4];
    turns[i] = Cross(b - a, c - b);
  }
  const bool ccw = turns[0] > 0 && turns[1] > 0 && turns[2] > 0 && turns[3] > 0;
  const bool cw = turns[0] < 0 && turns[1] < 0 && turns[2] < 0 && turns[3] < 0;
  if (!ccw && !cw) return;
  const float sign = ccw ? 1.0f : -1.0f;

  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  const int x0 = std::max({clip.x, 0, static_cast<int>(std::floor(minX))});
  const int x1 = std::min({clip.xMax(), target.width, static_cast<int>(std::ceil(maxX))});
  const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(minY))});
  const int y1 = std::min({clip.yMax(), target.height, static_cast<int>(std::ceil(maxY))});
  if (x0 >= x1 || y0 >= y1) return;

  const std::array<Vec2, 4> uvs{Vec2{uv.x, uv.y}, Vec2{uv.xMax(), uv.y}, Vec2{uv.xMax(), uv.yMax()},
                                Vec2{uv.x, uv.yMax()}};
  const Image* image = picture && !picture->Empty() ? picture : nullptr;
  const float texW = image ? static_cast<float>(image->Width()) : 0.0f;
  const float texH = image ? static_cast<float>(image->Height()) : 0.0f;

  // Interpolates uv over the triangle (a, b, c) that holds p.
  const auto uvAt = [&](std::size_t a, std::size_t b, std::size_t c, Vec2 p) {
    const float area = EdgeValue(corners[a], corners[b], corners[c]);
    const float wa = EdgeValue(corners[b], corners[c], p) / area;
    const float wb = EdgeValue(corners[c], corners[a], p) / area;
    const float wc = 1.0f - wa - wb;
    return uvs[a] * wa + uvs[b] * wb + uvs[c] * wc;
  };

  for (int y = y0; y < y1; ++y) {
    std::uint8_t* row = target.pixels + static_cast<std::ptrdiff_t>(target.height - 1 - y) * target.pitch;
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      bool inside = true;
      for (std::size_t i = 0; i < 4 && inside; ++i) {
        inside = sign * EdgeValue(corners[i], corners[(i + 1) % 4], p) > 0.0f;
      }
      if (!inside) continue;
      Rgba source{255, 255, 255, 255};
      if (image) {
        const bool firstHalf = sign * EdgeValue(corners[0], corners[2], p) <= 0.0f;
        const Vec2 t = firstHalf ? uvAt(0, 1, 2, p) : uvAt(0, 2, 3, p);
        source = Sample(*image, filter, t.x * texW, t.y * texH);
      }
      const float alpha = source.a * tint.a / 255.0f;
      if (alpha <= 0.0f) continue;
      std::uint8_t* d = row + static_cast<std::ptrdiff_t>(x) * 4;
      const float keep = 1.0f - alpha;
      d[0] = ToByte(source.r * tint.r * alpha + static_cast<float>(d[0]) * keep);
      d[1] = ToByte(source.g * tint.g * alpha + static_cast<float>(d[1]) * keep);
      d[2] = ToByte(source.b * tint.b * alpha + static_cast<float>(d[2]) * keep);
      d[3] = ToByte(alpha * 255.0f + static_cast<float>(d[3]) * keep);
    }
  }
}

}  // namespace eng
