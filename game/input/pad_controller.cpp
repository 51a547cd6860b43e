/*
 * Moves the board's cursor while a pad direction is held and marks the cells it reaches while a
 * marking button is down. Button events only record the held direction; Update asks the repeat
 * timer each frame and MoveCell takes the step. The cursor itself lives in the controller as
 * LastTouchIndex, and SetUp must supply the stage's size before any move.
 */
#include "game/input/pad_controller.h"

#include <cassert>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/pad_repeat.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/press_checker.h"
#include "game/input/selected_cell_grid.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {
namespace {

bool Held(const PressChecker* checker) { return checker && checker->IsPressing(); }

}  // namespace

void PadController::PlayClick() {
  PlayEffect(Efx::kButton);
}

void PadController::SetUp(const StageBoard& stage) {
  assert(gridloController && selectedCellGrid && oButtonPressChecker && xButtonPressChecker &&
         "the play page wires the pad to the board");
  stage_ = stage;
  ForgetHeldDirection();
  IsBeforeWrong = false;
  selectedCellGrid->SetUp(stage_.cellSize);
  selectedCellGrid->gameObject().SetActive(false);
}

CellIndex PadController::Cursor() const { return gridloController->LastTouchIndex; }

void PadController::OnControl() {
  gridloController->GetPictureScrollArea()->ResetZoom();
  SetSelectedCellGridPosition();
  selectedCellGrid->gameObject().SetActive(true);
}

void PadController::OffControl() {
  gridloController->GetLogicGroupController()->ChangeHighlightColor({-1, -1});
  ForgetHeldDirection();
  selectedCellGrid->gameObject().SetActive(false);
}

// Clears sprite, direction and timer together, since PadButtonDown takes a set activePadEvent to
// mean that a direction is still held.
void PadController::ForgetHeldDirection() {
  if (activePadEvent) activePadEvent->SetSprite(false);
  activePadEvent = nullptr;
  isPressing = false;
  timeAfterPressing = 0;
}

void PadController::PadButtonDown(PadEvent* padEvent) {
  if (!padEvent) return;
  // The newest direction wins; an earlier one is let go without a sound.
  if (activePadEvent)
    activePadEvent->SetSprite(false);
  else
    PlayClick();
  activePadEvent = padEvent;
  activePadEvent->SetSprite(true);
  IsBeforeWrong = false;
  isPressing = true;
  firstPressTime = eng::Time::time();
  timeAfterPressing = 0;
}

void PadController::PadButtonUp(PadEvent* padEvent) {
  // Only the held direction's release counts: after pressing right and then up, letting go of
  // right keeps up going.
  if (!activePadEvent || !padEvent || padEvent->GetPadDir() != activePadEvent->GetPadDir()) return;
  ForgetHeldDirection();
}

void PadController::Update() {
  if (!isPressing) return;
  if (AdvancePadRepeat(eng::Time::time() - firstPressTime, eng::Time::deltaTime(), timeAfterPressing)) MoveCell();
}

// Otherwise a direction held at that moment would go on moving the cursor once Update runs again.
void PadController::OnDisable() { ForgetHeldDirection(); }

void PadController::MoveCell() {
  if (!activePadEvent) return;
  PlayClick();
  gridloController->LastTouchIndex = StepCursor(Cursor(), activePadEvent->GetPadDir(), stage_.width, stage_.height);
  SetSelectedCellGridPosition();
  // After a wrong mark the cursor still moves but marks nothing more until a new direction press
  // or SetUp clears the flag, so one held button can't cause a row of mistakes.
  if (!IsBeforeWrong) CheckCell();
}

void PadController::CheckCell() {
  // The centre button counts only in one-hand mode and may be unset, as Held accepts null.
  const bool centre = StorageController::UseOneHandMode() && Held(centerButtonPressChecker);
  if (centre || Held(oButtonPressChecker) || Held(xButtonPressChecker))
    IsBeforeWrong = gridloController->GetGridloChecker()->CheckPadCell(Cursor());
}

void PadController::SetSelectedCellGridPosition() {
  selectedCellGrid->SetCell(Cursor(), stage_.cellSize);
  gridloController->GetLogicGroupController()->ChangeHighlightColor(Cursor());
}

}  // namespace Gridlo
