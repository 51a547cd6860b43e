/*
 * Paints a square icon one pixel at a time, in layers: the tile's gradient, a pale board with
 * rounded corners, then the 5 by 5 heart cells and thin grid lines. Lengths are shares of the side
 * or of a cell, so the drawing keeps its proportions at any size. Rows are worked out from the top
 * and turned over only when a pixel is stored.
 */
#include "tools/content_builder/app_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

// The heart, top row first, as on the splash page.
constexpr std::array<const char*, 5> kHeart = {".#.#.", "#####", "#####", ".###.", "..#.."};

// Coverage of a pixel by a rounded rectangle, softened over one pixel.
float RoundedCoverage(float x, float y, float left, float top, float size, float radius) {
  const float cx = std::clamp(x, left + radius, left + size - radius);
  const float cy = std::clamp(y, top + radius, top + size - radius);
  // Signed distance to the rim: the point is first clamped into the rectangle shrunk by the
  // radius, so corners come out round. On the rim it is 0, which gives a coverage of 0.5.
  const float distance = std::hypot(x - cx, y - cy) - radius;
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

eng::Color Mix(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

eng::Image DrawAppIcon(int side, IconShape shape) {
  const bool maskable = shape == IconShape::Maskable;
  eng::Image icon(side, side);
  const float s = static_cast<float>(side);
  const eng::Color tileTop{0.33f, 0.55f, 0.96f, 1.0f}, tileBottom{0.20f, 0.36f, 0.80f, 1.0f};
  const eng::Color paper{0.97f, 0.97f, 0.99f, 1.0f}, ink{0.93f, 0.29f, 0.38f, 1.0f}, line{0.80f, 0.83f, 0.90f, 1.0f};
  // With the paper's border the maskable board spans 0.53 of the side; its diagonal, about 0.75,
  // stays inside the middle circle of 0.8.
  const float margin = maskable ? 0.0f : s * 0.04f, board = s * (maskable ? 0.5f : 0.62f);
  const float boardLeft = (s - board) / 2, cell = board / 5;
  for (int row = 0; row < side; ++row) {
    for (int x = 0; x < side; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(row) + 0.5f;
      const float tile = maskable ? 1.0f : RoundedCoverage(px, py, margin, margin, s - 2 * margin, s * 0.2f);
      if (tile <= 0) continue;
      eng::Color colour = Mix(tileTop, tileBottom, py / s);
      const float paperCover = RoundedCoverage(px, py, boardLeft - cell * 0.15f, boardLeft - cell * 0.15f,
                                               board + cell * 0.3f, cell * 0.3f);
      colour = Mix(colour, paper, paperCover);
      const float u = (px - boardLeft) / cell, v = (py - boardLeft) / cell;
      // Also keeps the casts below within kHeart's indices 0 to 4.
      if (u >= 0 && v >= 0 && u < 5 && v < 5) {
        const float inset = 0.08f;
        const float fu = u - std::floor(u), fv = v - std::floor(v);
        if (kHeart[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] == '#' && fu > inset && fu < 1 - inset &&
            fv > inset && fv < 1 - inset)
          colour = ink;
        else if (fu < 0.04f || fv < 0.04f)
          colour = line;
      }
      // Set last, since the layers above mix opaque colours and only the tile's rim may be soft.
      colour.a = tile;
      // Rows run from the top in this drawing; the picture's y runs up from the bottom.
      icon.SetPixel(x, side - 1 - row, eng::ToRgba8(colour));
    }
  }
  return icon;
}

}  // namespace content
