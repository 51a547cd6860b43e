/*
 * Turns presses on the two tool buttons into a choice of tool, passed on to the board and then to
 * the play controller. Initialize hooks up the presses, and Rewind redraws the buttons from the
 * board's current tool.
 */
#include "game/input/ox_button_controller.h"

#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/input/press_checker.h"
#include "game/support/sprite_swap.h"

namespace Gridlo {

void OXButtonController::Initialize() {
  if (oButtonPressChecker) oButtonPressChecker->OnPointerDown += [this] { OnOButtonDown(); };
  if (xButtonPressChecker) xButtonPressChecker->OnPointerDown += [this] { OnXButtonDown(); };
  Rewind();
}

void OXButtonController::Rewind() {
  GridloChecker* checker = gridloController ? gridloController->GetGridloChecker() : nullptr;
  // Without a board to ask, O is shown as chosen.
  ShowTool(!checker || checker->UseColorFill());
}

void OXButtonController::OnOButtonDown() { Choose(true); }
void OXButtonController::OnXButtonDown() { Choose(false); }

void OXButtonController::Choose(bool colour) {
  ShowTool(colour);
  if (!gridloController) return;
  if (GridloChecker* checker = gridloController->GetGridloChecker()) checker->SetColorFill(colour);
  // Comes last, so that the controller finds the new tool already set on the board.
  gridloController->OnOXButtonDown();
}

void OXButtonController::ShowTool(bool colour) {
  if (oSpriteSwap) oSpriteSwap->SetSprite(colour);
  if (xSpriteSwap) xSpriteSwap->SetSprite(!colour);
}

}  // namespace Gridlo
