// Small operations that read as methods of the value they change.
#pragma once

#include "engine/core/color.h"
#include "engine/core/rect_transform.h"
#include "engine/core/vec.h"
#include "engine/widgets/graphic.h"

namespace ExpansionMethod {

void SetLocalPositionX(eng::RectTransform& transform, float n);
void SetLocalPositionY(eng::RectTransform& transform, float n);
void SetLocalScaleX(eng::RectTransform& transform, float n);
void SetLocalScaleY(eng::RectTransform& transform, float n);
// The widget's colour keeps red, green and blue and takes alpha `a`.
void SetAlpha(eng::Graphic& graphic, float a);

constexpr eng::Color NewAlpha(eng::Color color, float a) { return {color.r, color.g, color.b, a}; }
constexpr eng::Vec2 NewX(eng::Vec2 v, float value) { return {value, v.y}; }
constexpr eng::Vec2 NewY(eng::Vec2 v, float value) { return {v.x, value}; }

}  // namespace ExpansionMethod
