#include "game/board/undo_controller.h"

#include "engine/core/game_object.h"
#include "engine/widgets/button.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_controller.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/logic_group_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

void UndoController::Initialize() {
  prevMotions.clear();
  nextMotions.clear();
  if (undoButton) undoButton->onClick().AddListener([this] { UndoButtonClick(); });
  if (redoButton) redoButton->onClick().AddListener([this] { RedoButtonClick(); });
}

void UndoController::AddMotions(const CellMotions& motions) {
  nextMotions.clear();
  prevMotions.push_back(motions);
  if (undoButton) undoButton->SetInteractable(true);
  if (redoButton) redoButton->SetInteractable(false);
}

void UndoController::OnAutoCheck() { gameObject().SetActive(false); }

void UndoController::OffAutoCheck() {
  gameObject().SetActive(true);
  prevMotions.clear();
  nextMotions.clear();
  if (undoButton) undoButton->SetInteractable(false);
  if (redoButton) redoButton->SetInteractable(false);
}

void UndoController::SetUp() {
  if (StorageController::UseAutoCheck()) OnAutoCheck();
  else OffAutoCheck();
}

void UndoController::UndoButtonClick() {
  if (prevMotions.empty()) return;
  CellMotions step = std::move(prevMotions.back());
  prevMotions.pop_back();
  SetMotions(step, true);
  nextMotions.push_back(std::move(step));
  if (redoButton) redoButton->SetInteractable(true);
  if (undoButton && prevMotions.empty()) undoButton->SetInteractable(false);
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kButton);
}

void UndoController::RedoButtonClick() {
  if (nextMotions.empty()) return;
  CellMotions step = std::move(nextMotions.back());
  nextMotions.pop_back();
  SetMotions(step, false);
  prevMotions.push_back(std::move(step));
  if (undoButton) undoButton->SetInteractable(true);
  if (redoButton && nextMotions.empty()) redoButton->SetInteractable(false);
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kButton);
}

// A cell can change twice in one step (coloured, then crossed by auto-fill), so undo walks
// the step backwards to reach each cell's first state; redo walks it forwards.
void UndoController::SetMotions(const CellMotions& motions, bool isUndo) {
  GridloController& controller = *GridloMgr::Instance()->GetGridloController();
  GridloChecker* checker = controller.GetGridloChecker();
  LogicGroupController* lines = controller.GetLogicGroupController();
  const CellChecker marked = checker->MarkingChecker();
  auto replay = [&](const CellMotionInfo& motion) {
    checker->ChangeCellState(motion.IndexX(), motion.IndexY(), isUndo ? motion.PrevState : motion.NextState);
    lines->CheckVerticalLogicGroup(motion.IndexX(), marked, false);
    lines->CheckHorizontalLogicGroup(motion.IndexY(), marked, false);
  };
  if (isUndo) for (auto it = motions.rbegin(); it != motions.rend(); ++it) replay(*it);
  else for (const CellMotionInfo& motion : motions) replay(motion);
  controller.GetGridloRenderer()->TextureApply();
}

}  // namespace Gridlo
