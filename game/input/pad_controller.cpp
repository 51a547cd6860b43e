#include "game/input/pad_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/pad_repeat.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/press_checker.h"
#include "game/input/selected_cell_grid.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {
namespace {

bool Held(const PressChecker* checker) { return checker && checker->IsPressing(); }

float CellSize() {
  GridloMgr* catalogue = GridloMgr::Instance();
  return catalogue && catalogue->ActiveStageInfo() ? catalogue->CellSize() : 0.0f;
}

}  // namespace

void PadController::PlayClick() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kButton);
}

void PadController::SetUp() {
  ForgetHeldDirection();
  IsBeforeWrong = false;
  if (!selectedCellGrid) return;
  selectedCellGrid->SetUp(CellSize());
  selectedCellGrid->gameObject().SetActive(false);
}

CellIndex PadController::Cursor() const { return gridloController ? gridloController->LastTouchIndex : CellIndex{}; }

void PadController::OnControl() {
  if (gridloController && gridloController->GetPictureScrollArea()) gridloController->GetPictureScrollArea()->ResetZoom();
  SetSelectedCellGridPosition();
  if (selectedCellGrid) selectedCellGrid->gameObject().SetActive(true);
}

void PadController::OffControl() {
  if (gridloController && gridloController->GetLogicGroupController())
    gridloController->GetLogicGroupController()->ChangeHighlightColor({-1, -1});
  ForgetHeldDirection();
  if (selectedCellGrid) selectedCellGrid->gameObject().SetActive(false);
}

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
  if (!activePadEvent || !padEvent || padEvent->GetPadDir() != activePadEvent->GetPadDir()) return;
  ForgetHeldDirection();
}

void PadController::Update() {
  if (!isPressing) return;
  if (AdvancePadRepeat(eng::Time::time() - firstPressTime, eng::Time::deltaTime(), timeAfterPressing)) MoveCell();
}

void PadController::OnDisable() { ForgetHeldDirection(); }

void PadController::MoveCell() {
  if (!activePadEvent || !gridloController) return;
  GridloMgr* catalogue = GridloMgr::Instance();
  if (!catalogue || !catalogue->ActiveStageInfo()) return;
  PlayClick();
  gridloController->LastTouchIndex =
      StepCursor(Cursor(), activePadEvent->GetPadDir(), catalogue->Width(), catalogue->Height());
  SetSelectedCellGridPosition();
  if (!IsBeforeWrong) CheckCell();
}

void PadController::CheckCell() {
  if (!gridloController || !gridloController->GetGridloChecker()) return;
  const bool centre = StorageController::UseOneHandMode() && Held(centerButtonPressChecker);
  if (centre || Held(oButtonPressChecker) || Held(xButtonPressChecker))
    IsBeforeWrong = gridloController->GetGridloChecker()->CheckPadCell(Cursor());
}

void PadController::SetSelectedCellGridPosition() {
  if (selectedCellGrid) selectedCellGrid->SetCell(Cursor(), CellSize());
  if (gridloController && gridloController->GetLogicGroupController())
    gridloController->GetLogicGroupController()->ChangeHighlightColor(Cursor());
}

}  // namespace Gridlo
