/*
 * Finds a logic hint for the current marks, shows it as a sentence with a tinted line, and applies
 * it on the next press if it is a deduction. Refusals from the checker share the same panel and
 * overlay but expire on a timer. showing_ holds the current hint and refusalLeft_ the time a
 * refusal has left; Hide() clears both, and Update() calls it when either goes out of date.
 */
#include "game/input/logic_hint_controller.h"

#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/board/gridlo_checker.h"
#include "game/board/hint_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/logic_hint_sentence.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/logic_hint_overlay.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"

namespace Gridlo {
namespace {

bool Costs(const LogicHint& hint) {
  // Naming a wrong mark tells something of the picture; a broken clue or stuck logic does not.
  return hint.kind == LogicHint::Kind::Deduction || hint.kind == LogicHint::Kind::WrongMark;
}

}  // namespace

void LogicHintController::Initialize() {
  assert(button && sentencePanel && sentenceText && backButton && overlay && gridloChecker && hintController &&
         logicGroupController && undoController && "the play page wires the logic hint");
  gridloChecker->onRefused += [this](const Refusal& refusal) { ShowRefusal(refusal); };
  gridloChecker->onStageSetUp += [this](const StageBoard& stage) { SetUp(stage); };
}

void LogicHintController::SetUp(const StageBoard& stage) {
  height_ = stage.height;
  overlay->SetUp(stage.width, stage.height, stage.cellSize);
  Hide();
}

std::string LogicHintController::Text(std::string_view key) const {
  const std::string name(key);
  // A text with no translation, or no text manager at all, falls back to the key itself.
  if (const LocalizationMgr* texts = LocalizationMgr::Instance()) return texts->GetLocalizedData(name).value_or(name);
  return name;
}

bool LogicHintController::MayUseHint() const {
  return !StorageController::UseAutoCheck() || hintController->RemainingHint() > 0;
}

void LogicHintController::OnButtonClick() {
  PlayEffect(Efx::kButton);
  if (showing_ && showing_->kind == LogicHint::Kind::Deduction && refusalLeft_ <= 0) {
    // Copied first because Hide() resets showing_, which owns these cells.
    const std::vector<HintCell> cells = showing_->cells;
    Hide();
    gridloChecker->ApplyLogicHint(cells);
    return;
  }
  if (!gridloChecker->HasGrid() || gridloChecker->IsFailed() || !MayUseHint()) return;
  const LogicHint hint = FindLogicHint(gridloChecker->LogicHintBoard());
  // The search runs before payment, since only its result tells whether the hint costs anything.
  // If the hint cannot be spent, nothing is shown.
  if (Costs(hint) && StorageController::UseAutoCheck() && !hintController->SpendHint()) return;
  ShowHint(hint);
}

// The board is judged after each undo, so at least one step goes back when there is one. If the
// third of five steps brought a fault that lasted, three undos run and two steps remain. The loop
// also ends when the steps run out.
void LogicHintController::OnBackButtonClick() {
  // Steps come back one by one until no line's marks break its clue or lead astray.
  while (undoController->UndoCount() > 0) {
    undoController->UndoButtonClick();
    const LogicHint::Kind kind = FindLogicHint(gridloChecker->LogicHintBoard()).kind;
    if (kind != LogicHint::Kind::Contradiction && kind != LogicHint::Kind::WrongMark) break;
  }
  Hide();
}

void LogicHintController::ShowHint(const LogicHint& hint) {
  showing_ = hint;
  // Update() compares the board with this copy and hides the hint as soon as a mark differs.
  shownOn_ = gridloChecker->Board().States();
  refusalLeft_ = 0;
  const bool aboutALine = hint.kind != LogicHint::Kind::Stuck && hint.kind != LogicHint::Kind::Solved;
  if (aboutALine) {
    overlay->Show(hint.axis, hint.index, hint.cells);
    logicGroupController->HighlightClueLine(hint.axis == HintAxis::Row, hint.index);
  }
  const HintBoard board = gridloChecker->LogicHintBoard();
  const auto& runs = hint.axis == HintAxis::Row ? board.rowRuns : board.columnRuns;
  // Stuck and Solved are about no line, so their index is not used to look up runs.
  const std::vector<int> lineRuns = aboutALine ? runs[static_cast<std::size_t>(hint.index)] : std::vector<int>{};
  const bool faulty = hint.kind == LogicHint::Kind::Contradiction || hint.kind == LogicHint::Kind::WrongMark;
  ShowSentence(LogicHintSentence(hint, height_, lineRuns, [this](std::string_view key) { return Text(key); }),
               faulty && !StorageController::UseAutoCheck() && undoController->UndoCount() > 0);
}

void LogicHintController::ShowRefusal(const Refusal& refusal) {
  Hide();
  // Set after Hide(), which zeroes the timer; the other way round the refusal would never count
  // down.
  refusalLeft_ = REFUSAL_SECONDS;
  // Without a proof there is no line to point at, so only the sentence appears.
  if (refusal.proven) {
    overlay->Show(refusal.axis, refusal.index, {{refusal.x, refusal.y, LineMark::Cross}});
    logicGroupController->HighlightClueLine(refusal.axis == HintAxis::Row, refusal.index);
  }
  ShowSentence(RefusalSentence(refusal, height_, [this](std::string_view key) { return Text(key); }), false);
}

void LogicHintController::ShowSentence(const std::string& sentence, bool offerBack) {
  sentenceText->SetText(sentence);
  sentencePanel->SetActive(true);
  backButton->gameObject().SetActive(offerBack);
}

void LogicHintController::Hide() {
  // Read before the resets below, which would make it false every time.
  const bool wasShowing = showing_.has_value() || refusalLeft_ > 0;
  showing_.reset();
  refusalLeft_ = 0;
  overlay->Hide();
  sentencePanel->SetActive(false);
  // Passes -1, which matches no row, and only if something was showing, so a repeated Hide()
  // leaves the clue highlight alone.
  if (wasShowing) logicGroupController->HighlightClueLine(true, -1);
}

void LogicHintController::Update() {
  // A hint already paid for can be applied even when it was the last one.
  const bool canApply = showing_ && showing_->kind == LogicHint::Kind::Deduction;
  button->SetInteractable(gridloChecker->HasGrid() && !gridloChecker->IsFailed() && (canApply || MayUseHint()));
  if (refusalLeft_ > 0) {
    // Counts down by frame time: at 60 frames a second, 2.5 seconds last about 150 updates.
    refusalLeft_ -= eng::Time::deltaTime();
    if (refusalLeft_ <= 0) Hide();
    return;
  }
  // A hint read from other marks than the board's own would mislead.
  if (showing_ && gridloChecker->Board().States() != shownOn_) Hide();
}

}  // namespace Gridlo
