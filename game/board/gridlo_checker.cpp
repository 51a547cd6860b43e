/*
 * Connects input, saved progress and settings to the board's rules and passes the results on to
 * the widgets. Strokes, pad presses, replays, restores and rule changes each run one BoardState
 * operation and hand its Changes to Show, which updates cells, clue lines, lives, undo and outcome
 * in turn. SetUp and ChangeCellState draw the cells alone. Initialize must come first, because it
 * creates the cross layer the drawing uses.
 */
#include "game/board/gridlo_checker.h"

#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "game/app/popup_mgr.h"
#include "game/board/stage_outcome.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/how_to_line_check.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/marking_rules.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/storage_controller.h"

namespace Gridlo {

// --- set-up and progress ---

void GridloChecker::Initialize() {
  assert(stageOutcome && gridloRenderer && logicGroupController && lifeController && undoController &&
         "the play page wires the checker to the board's parts");
  crosses_ = std::make_unique<CrossLayer>(crossMarkTemplate, transform());
}

void GridloChecker::SetUp(const StageBoard& stage, const CellChecker& solution) {
  stage_ = stage;
  // Sized before Start's changes are shown, as auto-fill may already cross whole lines and those
  // crosses need their places in the table.
  crosses_->SetUp(stage.width, stage.height, stage.cellSize);
  board_ = BoardState(stage.width, stage.height, SolutionBits(stage.width, stage.height, solution), 0);
  lastRefusal_.reset();
  ShowCells(board_.Start(Rules()));
  onStageSetUp(stage_);
}

MarkingRules GridloChecker::Rules() const {
  return {useColorFill, StorageController::UseAutoCheck(), StorageController::UseAutoFill()};
}

const CrossMark* GridloChecker::CrossMarkAt(int x, int y) const { return crosses_ ? crosses_->At(x, y) : nullptr; }

std::optional<std::string> GridloChecker::GetProgress() const {
  // A failed board gives no progress, just like one that has no cells yet.
  if (!board_.HasCells() || board_.IsFailed()) return std::nullopt;
  return ProgressText(board_.States());
}

void GridloChecker::SetProgress(const std::string& progress) {
  std::vector<CellState> states = board_.States();
  // A shorter text leaves the remaining cells as they are now, and surplus characters are ignored.
  // Digits are CellState values in the board's cell order, so "012" makes the first three cells
  // None, Color and Cross.
  const std::size_t count = std::min(progress.size(), states.size());
  for (std::size_t i = 0; i < count; ++i) {
    const int digit = progress[i] - '0';
    if (digit >= 0 && digit <= 3) states[i] = static_cast<CellState>(digit);  // callers check first
  }
  Show(board_.Restore(states, Rules()), false);
}

// --- showing an operation ---

void GridloChecker::ShowCells(const Changes& changes) {
  for (const CellMotionInfo& change : changes.cells) {
    crosses_->Show(change);
    // Clearing comes before setting, so a change from Color to Color ends painted. The texture is
    // applied once after the loop, not per cell.
    if (change.PrevState == CellState::Color) gridloRenderer->ClearPixel(change.IndexX(), change.IndexY());
    if (change.NextState == CellState::Color) gridloRenderer->SetPixel(change.IndexX(), change.IndexY());
  }
  gridloRenderer->TextureApply();
}

// `record` decides whether the changes become an undo step. Failure and completion are reported
// last, when the cells, lines and lives already show the final state.
void GridloChecker::Show(const Changes& changes, bool record) {
  if (changes.refused) ExplainRefusalIn(changes);
  ShowCells(changes);
  logicGroupController->ShowLines(changes.lines);
  for (int i = 0; i < changes.livesLost; ++i) lifeController->LoseLife();
  if (record) undoController->AddMotions(changes.cells);
  if (changes.failed) OnFail();
  if (changes.completed) stageOutcome->OnComplete();
}

// --- marking ---

CellChecker GridloChecker::MarkingChecker() const {
  return [this](int x, int y) { return IsColorMarkedCell(x, y); };
}

bool GridloChecker::ChangeCellState(int x, int y, CellState changeState) {
  // Bypasses Show: SetCell judges no line and takes no life, so there is nothing but the cell to
  // draw. False means the colouring was refused.
  const Changes changes = board_.SetCell(x, y, changeState, Rules());
  ShowCells(changes);
  return !changes.refused;
}

void GridloChecker::CheckTouchCells(TouchDir touchDir, CellIndex first, int length) {
  if (!board_.OnBoard(first.x, first.y)) return;
  const MarkingRules rules = Rules();
  // Strokes become undo steps only while auto-check is off. The rules are read once, so the stroke
  // and this choice go by the same settings.
  Show(board_.Apply({touchDir, first, length}, rules), !rules.autoCheck);
  if (stage_.howTo) HowToCheck();
}

bool GridloChecker::CheckPadCell(CellIndex index) {
  if (!board_.OnBoard(index.x, index.y)) return false;
  const MarkingRules rules = Rules();
  const Changes changes = board_.Apply({TouchDir::Down, index, 1}, rules);
  Show(changes, !rules.autoCheck);
  // True means refused here, the opposite of ChangeCellState's answer.
  return changes.refused;
}

void GridloChecker::Replay(const CellMotions& step, ReplayDirection direction) {
  // Not recorded, or taking a step back would itself add a new step to undo.
  Show(board_.Replay(step, direction, Rules()), false);
}

void GridloChecker::VerticalAutoFill(int x) {
  for (int y = 0; y < board_.Height(); ++y)
    if (StateAt(x, y) == CellState::None) ChangeCellState(x, y, CellState::Cross);
}

void GridloChecker::HoriziontalAutoFIll(int y) {
  for (int x = 0; x < board_.Width(); ++x)
    if (StateAt(x, y) == CellState::None) ChangeCellState(x, y, CellState::Cross);
}

void GridloChecker::HowToCheck() {
  // Null when no such popup is found or it does not offer the line check; then nothing is to be
  // advanced.
  auto* howTo = dynamic_cast<IHowToLineCheck*>(PopupMgr::Instance()->GetPopupById(PopupId::HowTo));
  if (!howTo) return;
  for (const CellIndex& line : howTo->GetCurrentCheckLine()) {
    // A coordinate of -1 leaves that axis out: (3, -1) asks for column 3 alone, (3, 2) for column
    // 3 and row 2. The first line still open ends the check, so the page turns only when every
    // listed line is complete.
    if (line.x != -1 && !board_.IsLineCompleted({LineAxis::Column, line.x})) return;
    if (line.y != -1 && !board_.IsLineCompleted({LineAxis::Row, line.y})) return;
  }
  howTo->OpenNextPage();
}

// --- settings applied to a running board ---

void GridloChecker::MapColorChanged() {
  if (!board_.HasCells()) return;
  // Only coloured cells have a pixel to paint again; crosses are separate widgets and stay
  // untouched.
  for (int y = 0; y < board_.Height(); ++y)
    for (int x = 0; x < board_.Width(); ++x)
      if (StateAt(x, y) == CellState::Color) gridloRenderer->SetPixel(x, y);
  gridloRenderer->TextureApply();
}

// Turning auto-check on can cost several lives at once, which Show passes on one by one, and can
// end in failure. The change is kept out of undo.
void GridloChecker::AutoCheckChanged() { Show(board_.RulesChanged(Rules()), false); }

}  // namespace Gridlo
