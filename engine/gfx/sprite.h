// A sprite is a rectangle of a texture with a pivot and an optional 9-slice
// border; SliceNine turns it into the pieces an image widget draws.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vec.h"
#include "engine/gfx/texture.h"

namespace eng {

// Border widths in texture pixels, measured inwards from each edge.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;                    // texture pixels, bottom-left origin
  Vec2 pivot{0.5f, 0.5f};       // fraction of `rect`
  SpriteBorder border;

  // The whole texture as one sprite.
  static Sprite Whole(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});

  // `rect` in texture coordinates from 0 to 1; the unit square without a texture.
  Rect Uv() const;
};

// One axis-aligned piece to draw: where on screen and which part of the texture.
struct SpritePiece {
  Rect screen;
  Rect uv;

  constexpr bool operator==(const SpritePiece&) const = default;
};

// Pieces covering `target`: nine for a bordered sprite (corners keep their
// size times `borderScale`, edges stretch along one axis, the centre along
// both; borders shrink in proportion when `target` is too small for them),
// one for a sprite without a border. Empty pieces are left out, and so is the
// centre when `fillCenter` is false.
std::vector<SpritePiece> SliceNine(const Sprite& sprite, const Rect& target,
                                   float borderScale = 1.0f, bool fillCenter = true);

}  // namespace eng
