/*
 * Puts a mark under its parent, then places and tints it. Each call sets parent, place and colour
 * afresh, so a mark reused from a pool carries none over.
 */
#include "game/board/cross_mark.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/graphic.h"

namespace Gridlo {

void CrossMark::SetUp(eng::RectTransform& parent, eng::Vec2 anchoredPosition, eng::Vec2 size, bool red) {
  gameObject().SetParent(&parent.gameObject());
  eng::RectTransform& rect = transform();
  rect.Place({0, 0}, {0, 0}, {0, 0}, anchoredPosition, size);
  if (!rawImage) rawImage = gameObject().GetComponent<eng::Graphic>();
  red_ = red;
  if (rawImage) rawImage->SetColor(red ? WRONG_COLOR : CROSS_COLOR);
}

}  // namespace Gridlo
