// Where one of two side-by-side copies of a picture stands after scrolling for a frame.
#pragma once

namespace Ubo {

// `x` moved left by speed × deltaTime; a copy that has left by a whole width jumps 2 ×
// width to the right, behind the other, as often as needed (a long frame may pass more
// than one width). A negative speed scrolls right the same way. `width` must be positive.
float ScrollStep(float x, float speed, float deltaTime, float width);

}  // namespace Ubo
