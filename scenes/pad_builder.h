// The play page's pad: four direction buttons around a centre button, the O and X tool
// buttons, and the two layouts the one-hand setting switches between.
#pragma once

#include "engine/core/game_object.h"

namespace Gridlo {
class GridloController;
class SelectedCellGrid;
}  // namespace Gridlo

namespace scenes {

// Builds the pad in the bottom strip of the page and wires it to the board, with the
// keyboard and the mouse that press the same controls.
void BuildPad(eng::GameObject& page, Gridlo::GridloController& board, Gridlo::SelectedCellGrid& cursorFrame);

}  // namespace scenes
