// Hints and failure: a hint fills a few random cells of the solution; the last life lost
// fails the stage and the fail popup's answer replays it, leaves it, or continues it with
// two new lives.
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

void GridloChecker::OnFail() {
  PopupMgr::Instance()->Show(
      PopupId::Fail, nullptr,
      [this](bool cancelled, const MaybeValues& outData) { OnFailPopupClosed(cancelled, outData); }, std::nullopt);
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kStageFail);
}

void GridloChecker::OnFailPopupClosed(bool cancelled, const MaybeValues& outData) {
  if (cancelled) return;
  const std::string result = ResultString(outData);
  if (result == PopupResult::kReplay) {
    stageOutcome->ReplayStage();
  } else if (result == PopupResult::kPuzzleList) {
    stageOutcome->LeaveForStageList();
  } else if (result == PopupResult::kReward) {
    lifeController->AddLife(2);
    Show(board_.Continue(2), false);
  }
}

}  // namespace Gridlo
