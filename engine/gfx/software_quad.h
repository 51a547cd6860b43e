// Engine-internal: draws one quad of any orientation straight into a 32-bit
// ARGB surface. The headless renderer uses it for turned quads, where SDL's
// software triangles are off by up to a texel on small textures.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"  // FilterMode

namespace eng {

// Pixels packed as 0xAARRGGBB, top row first, `stride` pixels per row.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// Fills the pixels whose centres lie inside the convex quad `corners` (engine
// space, bottom-left origin) and inside `clip`, sampling `picture` (if any)
// with `filter` over `uv`, times `tint`, blended with straight alpha. Quads
// that are not convex or have no area draw nothing.
void DrawSoftwareQuad(const PixelTarget& target, const PixelRect& clip, const QuadCorners& corners,
                      const Image* picture, FilterMode filter, const Rect& uv, const Color& tint);

}  // namespace eng
