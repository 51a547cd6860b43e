// Fades of a whole group of widgets, such as a button with its label.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"

namespace Ubo {

eng::Tween FadeGroup(eng::CanvasGroup& group, float endAlpha, float seconds);

}  // namespace Ubo
