// Tweens of widget and transform properties. Each takes the object's lifetime as its
// target, so a tween whose object is destroyed stops without touching it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/tween/tween.h"

namespace eng {
class RectTransform;
class Graphic;
}  // namespace eng

namespace eng::Tweens {

Tween ScaleTo(RectTransform& transform, Vec3 end, float duration);
// Every axis to `end`.
Tween ScaleTo(RectTransform& transform, float end, float duration);
Tween ScaleXTo(RectTransform& transform, float end, float duration);
Tween ScaleYTo(RectTransform& transform, float end, float duration);

Tween AnchorPosTo(RectTransform& transform, Vec2 end, float duration);
Tween AnchorPosXTo(RectTransform& transform, float end, float duration);
Tween AnchorPosYTo(RectTransform& transform, float end, float duration);

// The pivot's position on screen, in pixels.
Tween MoveTo(RectTransform& transform, Vec2 screenEnd, float duration);

Tween ColorTo(Graphic& graphic, Color end, float duration);
// The alpha only; the graphic's red, green and blue stay as they are.
Tween FadeTo(Graphic& graphic, float endAlpha, float duration);

}  // namespace eng::Tweens
