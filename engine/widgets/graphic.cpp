/*
 * Hit-tests in local space, so the rectangle check follows the transform; a failed conversion is a
 * miss.
 */
#include "engine/widgets/graphic.h"

#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"

namespace eng {

bool Graphic::HitTest(Vec2 screenPoint) const {
  Vec2 local;
  if (!transform().ScreenPointToLocal(screenPoint, local)) return false;
  return transform().rect().Contains(local);
}

}  // namespace eng
