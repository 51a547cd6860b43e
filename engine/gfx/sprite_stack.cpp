/*
 * Stacks pictures in one column on a shared texture and returns a sprite for each, in input order.
 * Sides alone fix the layout up front; the drawing waits in the texture's pixel source, which uses
 * the same offsets.
 */
#include "engine/gfx/sprite_stack.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace eng {
namespace {

bool HasArea(const PictureToDraw& picture) { return picture.width > 0 && picture.height > 0; }

}  // namespace

std::vector<Sprite> StackOnOneTexture(std::vector<PictureToDraw> pictures, FilterMode filter) {
  std::vector<Sprite> sprites(pictures.size());
  std::vector<int> bottoms(pictures.size());
  int width = 0, height = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (!HasArea(pictures[i])) continue;
    bottoms[i] = height;
    // Two extra pixels hold the repeated edges. Heights 10 and 20 get bottoms 0 and 12, a sheet 34
    // high, and sprites starting at y 1 and 13.
    width = std::max(width, pictures[i].width + 2);
    height += pictures[i].height + 2;
  }
  if (height == 0) return sprites;
  // Must run before the pictures are moved into the source below.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (!HasArea(pictures[i])) continue;
    sprites[i].rect = {1.0f, static_cast<float>(bottoms[i] + 1), static_cast<float>(pictures[i].width),
                       static_cast<float>(pictures[i].height)};
  }
  auto texture = std::make_shared<Texture>(width, height, [pictures = std::move(pictures), bottoms, width, height] {
    Image sheet(width, height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (!HasArea(pictures[i]) || !pictures[i].draw) continue;
      const Image picture = pictures[i].draw();
      // A picture of other sides could spill over its neighbours.
      if (picture.Width() == pictures[i].width && picture.Height() == pictures[i].height)
        sheet.Blit(WithRepeatedEdges(picture), 0, bottoms[i]);
    }
    return sheet;
  }, filter);
  for (Sprite& sprite : sprites)
    if (sprite.rect.width > 0) sprite.texture = texture;
  return sprites;
}

}  // namespace eng
