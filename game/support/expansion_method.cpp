/*
 * Each function reads the whole value, replaces one component and writes it back through the
 * setter, so the setter sees one complete change.
 */
#include "game/support/expansion_method.h"

namespace ExpansionMethod {

void SetLocalPositionX(eng::RectTransform& transform, float n) {
  // Setting x to 5 on (1, 2, 3) writes (5, 2, 3).
  const eng::Vec3 p = transform.localPosition();
  transform.SetLocalPosition({n, p.y, p.z});
}

void SetLocalPositionY(eng::RectTransform& transform, float n) {
  const eng::Vec3 p = transform.localPosition();
  transform.SetLocalPosition({p.x, n, p.z});
}

void SetLocalScaleX(eng::RectTransform& transform, float n) {
  const eng::Vec3 s = transform.localScale();
  transform.SetLocalScale({n, s.y, s.z});
}

void SetLocalScaleY(eng::RectTransform& transform, float n) {
  const eng::Vec3 s = transform.localScale();
  transform.SetLocalScale({s.x, n, s.z});
}

// NewAlpha builds the new colour, and SetColor applies it.
void SetAlpha(eng::Graphic& graphic, float a) { graphic.SetColor(NewAlpha(graphic.color(), a)); }

}  // namespace ExpansionMethod
