// The stage list by keyboard: which button the arrow keys move the focus to. Buttons are
// given by their centres in the window's own space (pages side by side, y up), so moving
// right past a page's last column goes on to the next page.
#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace StageListFocus {

enum class Step { Left, Right, Up, Down };

// The button nearest `from` in the direction of `step`, favouring ones in line with it;
// `from` itself when there is none that way. With no focus yet (`from` -1), the first.
int StepFocus(const std::vector<eng::Vec2>& centres, int from, Step step);

}  // namespace StageListFocus
