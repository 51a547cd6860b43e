// Hints and failure: a hint fills a few random cells of the solution; the last life lost
// fails the stage and the fail popup's answer replays it, leaves it, or continues it with
// two new lives.
#include "engine/platform/random.h"
#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/app/screen_mgr.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_controller.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/hint_rules.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

bool GridloChecker::UseHint(int fixCount) {
  GridloController& controller = *GridloMgr::Instance()->GetGridloController();
  GridloRenderer* renderer = controller.GetGridloRenderer();
  const bool autoCheck = StorageController::UseAutoCheck();
  BeginRecording();
  const CellMotions candidates = CollectHintCandidates(
      width_, height_, [this](int x, int y) { return StateAt(x, y); },
      [renderer](int x, int y) { return renderer->CheckColorPixel(x, y); }, autoCheck);
  const CellMotions picks =
      PickHints(candidates, fixCount, [](int n) { return eng::Random::Shared().Range(0, n); });
  if (picks.empty()) {
    motionSave = false;
    return false;
  }
  LogicGroupController* lines = controller.GetLogicGroupController();
  const CellChecker marked = MarkingChecker();
  for (const CellMotionInfo& pick : picks) {
    ChangeCellState(pick.IndexX(), pick.IndexY(), pick.NextState);
    lines->CheckVerticalLogicGroup(pick.IndexX(), marked, true);
    lines->CheckHorizontalLogicGroup(pick.IndexY(), marked, true);
  }
  renderer->TextureApply();
  EndRecording();
  return true;
}

void GridloChecker::OnFail() {
  if (isFailed_) return;
  isFailed_ = true;
  PopupMgr::Instance()->Show(
      PopupId::Fail, nullptr,
      [this](bool cancelled, const MaybeValues& outData) { OnFailPopupClosed(cancelled, outData); }, std::nullopt);
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kStageFail);
}

void GridloChecker::OnFailPopupClosed(bool cancelled, const MaybeValues& outData) {
  if (cancelled) return;
  GridloMgr* mgr = GridloMgr::Instance();
  GridloController& controller = *mgr->GetGridloController();
  const std::string result = ResultString(outData);
  if (result == PopupResult::kReplay) {
    mgr->DeleteSaveData(mgr->ActiveStageInfo());
    Ubo::ScreenMgr::Instance()->RestartScreen(true, std::nullopt, true, 0.25f);
  } else if (result == PopupResult::kPuzzleList) {
    mgr->DeleteSaveData(mgr->ActiveStageInfo());
    controller.isPlaying = false;
    Ubo::ScreenMgr::Instance()->ShowScreenById(Ubo::ScreenId::Main, true, Values{std::any(true)}, true, 0.5f);
  } else if (result == PopupResult::kReward) {
    isFailed_ = false;
    controller.GetLifeController()->AddLife(2);
    controller.GetLogicGroupController()->CompleteCheck();
  }
}

}  // namespace Gridlo
