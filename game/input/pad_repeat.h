// The pad's hold-to-repeat and cursor steps, as pure arithmetic.
#pragma once

#include "game/board/cell_index.h"
#include "game/input/pad_event.h"

namespace Gridlo {

inline constexpr float FIRST_MOVE_DELAY = 0.3f;  // a direction held this long starts repeating
inline constexpr float MOVE_DELAY = 0.2f;        // then one step per this much

// One frame of a held direction: `heldSeconds` since the press (game time), `frameSeconds`
// this frame's length, `timeAfterPressing` the time gathered for the next step. True when
// the cursor steps this frame: at most once, and a long frame does not leave a backlog
// that would step again in each of the next frames.
bool AdvancePadRepeat(double heldSeconds, float frameSeconds, float& timeAfterPressing);

// The cell one step from `cell` in `dir` on a `width` x `height` board, wrapping at the
// edges. A cursor outside the board (a smaller board than before) comes back inside.
CellIndex StepCursor(CellIndex cell, PadDir dir, int width, int height);

}  // namespace Gridlo
