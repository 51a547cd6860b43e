// Pictures drawn at run time, several to a texture: widgets that show any of them then draw
// from one texture instead of one each, which saves the renderer a switch per picture.
#pragma once

#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"

namespace eng {

// A picture of known sides, drawn when first needed.
struct PictureToDraw {
  int width = 0;
  int height = 0;
  PixelSource draw;
};

// The pictures stacked one above another on one texture, in order, each with its edge
// pixels repeated once around it so smooth sampling never reads a neighbour; the sprites
// cover the pictures exactly. The texture draws them all when its pixels are first needed
// (and may let them go, as any texture with a source). Pictures without area give
// sprites without a texture; one that draws other sides than it said is left transparent.
std::vector<Sprite> StackOnOneTexture(std::vector<PictureToDraw> pictures, FilterMode filter = FilterMode::Bilinear);

}  // namespace eng
