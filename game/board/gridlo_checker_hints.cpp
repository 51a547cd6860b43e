// Hints and failure: a hint fills a few random cells of the solution, a logic hint the cells
// a line's clue and marks force; a refused colouring is explained from the marks; the last
// life lost fails the stage and the fail popup's answer replays it, leaves it, or continues
// it with two new lives.
#include "engine/core/engine.h"
#include "engine/platform/random.h"
#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/board/gridlo_checker.h"
#include "game/board/stage_outcome.h"
#include "game/board/hint_rules.h"
#include "game/board/life_controller.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

bool GridloChecker::UseHint(int fixCount) {
  const MarkingRules rules = Rules();
  const CellMotions candidates = CollectHintCandidates(
      board_.Width(), board_.Height(), [this](int x, int y) { return board_.At(x, y); },
      [this](int x, int y) { return board_.IsSolution(x, y); }, rules.autoCheck);
  const CellMotions picks =
      PickHints(candidates, fixCount, [](int n) { return eng::Random::Shared().Range(0, n); });
  if (picks.empty()) return false;
  Show(board_.ApplyHint(picks, rules), !rules.autoCheck);
  return true;
}

HintBoard GridloChecker::LogicHintBoard() const {
  HintBoard hint{board_.Width(), board_.Height()};
  for (const ClueLine& row : board_.Rows()) hint.rowRuns.push_back(RunLengths(row.clue));
  for (const ClueLine& column : board_.Columns()) hint.columnRuns.push_back(RunLengths(column.clue));
  for (int y = 0; y < board_.Height(); ++y) {
    std::vector<LineMark>& marks = hint.marks.emplace_back();
    std::vector<bool>& solution = hint.solution.emplace_back();
    for (int x = 0; x < board_.Width(); ++x) {
      const CellState state = board_.At(x, y);
      marks.push_back(state == CellState::Color  ? LineMark::Color
                      : state == CellState::None ? LineMark::Unknown
                                                 : LineMark::Cross);
      solution.push_back(board_.IsSolution(x, y));
    }
  }
  return hint;
}

void GridloChecker::ApplyLogicHint(const std::vector<HintCell>& cells) {
  CellMotions picks;
  for (const HintCell& cell : cells) {
    const CellState next = cell.mark == LineMark::Color ? CellState::Color : CellState::Cross;
    const CellState now = board_.At(cell.x, cell.y);
    if (board_.OnBoard(cell.x, cell.y) && now != next) picks.emplace_back(cell.x, cell.y, now, next);
  }
  if (picks.empty()) return;
  const MarkingRules rules = Rules();
  Show(board_.ApplyHint(picks, rules), !rules.autoCheck);
}

void GridloChecker::ExplainRefusalIn(const Changes& changes) {
  for (const CellMotionInfo& change : changes.cells) {
    if (change.NextState != CellState::Wrong) continue;
    lastRefusal_ = ExplainRefusal(LogicHintBoard(), change.IndexX(), change.IndexY());
    onRefused(*lastRefusal_);
    return;
  }
}

void GridloChecker::OnFail() {
  PlayEffect(Efx::kStageFail);
  // The board takes no input from now on, but the wrong cell stays in sight a moment
  // before the popup covers it.
  eng::Engine::Current().Invoke(FAIL_POPUP_DELAY, [this] { ShowFailPopup(); }, Lifetime());
}

void GridloChecker::ShowFailPopup() {
  if (!IsFailed() || !gameObject().activeInHierarchy()) return;
  PopupMgr::Instance()->Show(
      PopupId::Fail, nullptr,
      [this](bool cancelled, const MaybeValues& outData) { OnFailPopupClosed(cancelled, outData); }, std::nullopt);
}

void GridloChecker::OnFailPopupClosed(bool cancelled, const MaybeValues& outData) {
  if (cancelled) return;
  const std::string result = ResultString(outData);
  if (result == PopupResult::kReplay) {
    stageOutcome->ReplayStage();
  } else if (result == PopupResult::kPuzzleList) {
    stageOutcome->LeaveForStageList();
  } else if (result == PopupResult::kReward) {
    lifeController->AddLife(2, true);
    Show(board_.Continue(2), false);
  }
}

}  // namespace Gridlo
