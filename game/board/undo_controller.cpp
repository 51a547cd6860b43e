/*
 * Keeps two stacks of steps: a new step goes onto the undo stack and empties the redo stack, and
 * each click replays the top step through the checker and moves it to the other stack. The buttons
 * are switched along with the stacks, so that one is enabled only while its stack has steps. With
 * auto-check on, the whole panel is inactive.
 */
#include "game/board/undo_controller.h"

#include <cassert>

#include "engine/core/game_object.h"
#include "engine/widgets/button.h"
#include "game/board/gridlo_checker.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

void UndoController::Initialize() {
  assert(undoButton && redoButton && gridloChecker && "the play page wires the undo panel");
  prevMotions.clear();
  nextMotions.clear();
  // The listeners capture `this`, so this component must live as long as the buttons can be
  // clicked.
  undoButton->onClick().AddListener([this] { UndoButtonClick(); });
  redoButton->onClick().AddListener([this] { RedoButtonClick(); });
}

// Only records the step and does not replay it. Undone steps are dropped because they followed on
// from a board that the new step has replaced.
void UndoController::AddMotions(const CellMotions& motions) {
  nextMotions.clear();
  prevMotions.push_back(motions);
  undoButton->SetInteractable(true);
  redoButton->SetInteractable(false);
}

void UndoController::OnAutoCheck() { gameObject().SetActive(false); }

// History starts empty whenever the panel comes back, so steps from before cannot be replayed on a
// board that has changed meanwhile.
void UndoController::OffAutoCheck() {
  gameObject().SetActive(true);
  prevMotions.clear();
  nextMotions.clear();
  undoButton->SetInteractable(false);
  redoButton->SetInteractable(false);
}

void UndoController::SetUp() {
  if (StorageController::UseAutoCheck()) OnAutoCheck();
  else OffAutoCheck();
}

// With steps A, B to undo, a click replays B backwards and leaves A to undo and B to redo. The
// replay must come before the push, which moves the step's contents away.
void UndoController::UndoButtonClick() {
  if (prevMotions.empty()) return;
  CellMotions step = std::move(prevMotions.back());
  prevMotions.pop_back();
  gridloChecker->Replay(step, ReplayDirection::Undo);
  nextMotions.push_back(std::move(step));
  redoButton->SetInteractable(true);
  if (prevMotions.empty()) undoButton->SetInteractable(false);
  PlayEffect(Efx::kButton);
}

// The mirror of UndoButtonClick; the empty test guards back(), which is undefined on an empty
// vector.
void UndoController::RedoButtonClick() {
  if (nextMotions.empty()) return;
  CellMotions step = std::move(nextMotions.back());
  nextMotions.pop_back();
  gridloChecker->Replay(step, ReplayDirection::Redo);
  prevMotions.push_back(std::move(step));
  undoButton->SetInteractable(true);
  if (nextMotions.empty()) redoButton->SetInteractable(false);
  PlayEffect(Efx::kButton);
}

}  // namespace Gridlo
