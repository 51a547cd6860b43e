// Touch-position and rectangle-containment queries shared by the board's input code.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/core/vec.h"

namespace Utility {

// Whether a screen point lies on the rectangle, edges included. `localPos` receives the
// point measured from the rectangle's lower-left corner (for a centred pivot), whatever
// the answer.
bool IsContainsInRect(eng::Vec2 screenPos, const eng::RectTransform& rectTransform,
                      eng::Vec2& localPos);

// The screen position of the first finger down; false and (0, 0) when none is.
bool GetTouchingPosition(eng::Vec2& position);

}  // namespace Utility
