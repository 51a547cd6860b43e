/*
 * Works out which part of a texture a sprite shows and cuts a bordered sprite into pieces for
 * drawing. SliceNine() takes the texture rectangle from Uv(), has CutAxis() place four cuts along
 * each axis, and pairs neighbouring cuts into screen and texture rectangles. Borders set the size
 * of the corners, while the parts between them stretch with the target.
 */
#include "engine/gfx/sprite.h"

#include <array>
#include <utility>

namespace eng {
namespace {

// Screen and texture positions of the four cuts along one axis.
struct AxisCuts {
  std::array<float, 4> screen;
  std::array<float, 4> uv;
};

AxisCuts CutAxis(float targetStart, float targetLength, float uvStart, float uvLength,
                 float rectLength, float lowBorder, float highBorder, float borderScale) {
  float low = lowBorder * borderScale;
  float high = highBorder * borderScale;
  if (low + high > targetLength && low + high > 0.0f) {
    // Borders too big for the target shrink in proportion: 20 + 20 in a length of 30 become 15 +
    // 15, with nothing left between. The texture cuts below still use the full borders.
    const float shrink = targetLength / (low + high);
    low *= shrink;
    high *= shrink;
  }
  const float uvPerPixel = rectLength > 0.0f ? uvLength / rectLength : 0.0f;
  return {{targetStart, targetStart + low, targetStart + targetLength - high,
           targetStart + targetLength},
          {uvStart, uvStart + lowBorder * uvPerPixel, uvStart + uvLength - highBorder * uvPerPixel,
           uvStart + uvLength}};
}

}  // namespace

Sprite Sprite::Whole(std::shared_ptr<Texture> texture, Vec2 pivot) {
  Sprite sprite;
  // The size must be read before the next line moves the texture away.
  if (texture) sprite.rect = {0, 0, texture->Size().x, texture->Size().y};
  sprite.texture = std::move(texture);
  sprite.pivot = pivot;
  return sprite;
}

Rect Sprite::Uv() const {
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
  const Vec2 size = texture->Size();
  return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

std::vector<SpritePiece> SliceNine(const Sprite& sprite, const Rect& target, float borderScale,
                                   bool fillCenter) {
  std::vector<SpritePiece> pieces;
  const Rect uv = sprite.Uv();
  // Without borders fillCenter has no say: the whole sprite is one piece.
  if (sprite.border.IsZero()) {
    if (target.width > 0 && target.height > 0) pieces.push_back({target, uv});
    return pieces;
  }
  const AxisCuts xs = CutAxis(target.x, target.width, uv.x, uv.width, sprite.rect.width,
                              sprite.border.left, sprite.border.right, borderScale);
  const AxisCuts ys = CutAxis(target.y, target.height, uv.y, uv.height, sprite.rect.height,
                              sprite.border.bottom, sprite.border.top, borderScale);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (!fillCenter && row == 1 && column == 1) continue;
      const Rect screen{xs.screen[column], ys.screen[row], xs.screen[column + 1] - xs.screen[column],
                        ys.screen[row + 1] - ys.screen[row]};
      // A zero border leaves an empty strip, which is dropped, so fewer than nine pieces can come
      // back.
      if (screen.width <= 0 || screen.height <= 0) continue;
      const Rect part{xs.uv[column], ys.uv[row], xs.uv[column + 1] - xs.uv[column],
                      ys.uv[row + 1] - ys.uv[row]};
      pieces.push_back({screen, part});
    }
  }
  return pieces;
}

}  // namespace eng
