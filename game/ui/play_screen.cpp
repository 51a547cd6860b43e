/*
 * Turns the play page's pause, rewind and disable events into popups and page changes. PauseButton
 * opens the pause popup, whose callback passes the answer to OnPausePopupClosed; that restarts the
 * stage, at once or after a confirmation, or saves and shows the main page. OnRewind and OnDisable
 * both abandon the tutorial, which is looked up through the popup manager each time instead of
 * being held.
 */
#include "game/ui/play_screen.h"

#include "engine/core/log.h"
#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/app/screen_mgr.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/how_to_popup.h"
#include "game/ui/page_flow.h"
#include "game/ui/pause_popup.h"

namespace Ubo {
namespace {

// Null while the app is closing, when there is no manager, or when the popup under that id is no
// HowToPopup, so callers test the result. The closing check comes first so that Instance() is not
// called during shutdown.
HowToPopup* Tutorial() {
  if (PopupMgr::AppIsClosing()) return nullptr;
  PopupMgr* popups = PopupMgr::Instance();
  return popups ? dynamic_cast<HowToPopup*>(popups->GetPopupById(PopupId::HowTo)) : nullptr;
}

}  // namespace

void PlayScreen::OnRewind(const MaybeValues& /*objects*/) {
  if (HowToPopup* howTo = Tutorial()) howTo->Abandon();
  // The main page's Continue comes back here.
  const Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  // The how-to stage is left out, so playing the tutorial leaves the remembered key as it was.
  if (catalogue && catalogue->ActiveStageInfo() && !catalogue->IsPlayingHowTo())
    StorageController::SetLastStageKey(catalogue->ActiveStageInfo()->uniqueKey);
  // The first stage with lives after the tutorial: one card on what the tutorial left out.
  if (catalogue && !catalogue->IsPlayingHowTo() && StorageController::UseAutoCheck() &&
      StorageController::IsPlayTipsDue()) {
    // Cleared before the card opens, so the next rewind does not show it again.
    StorageController::SetPlayTipsDue(false);
    StorageController::SetPlayTipsShown(true);
    ConfirmPopup::Tell(ConfirmPopup::PLAY_TIPS);
  }
}

// The back key arrives here too, through EscapeButton, so these checks hold for both ways of
// pausing.
void PlayScreen::PauseButton() {
  if (gridloController && gridloController->GetGridloChecker()->IsFailed()) return;
  if (HowToPopup* howTo = Tutorial(); howTo && howTo->IsShowing()) return;
  if (!IsSettled(*this)) return;
  PlayEffect(Efx::kPause);
  PopupMgr::Instance()->Show(
      PopupId::Pause, nullptr,
      [this](bool cancelled, const MaybeValues& outData) { OnPausePopupClosed(cancelled, outData); }, std::nullopt);
}

// Cancelling and kReturnToPlay both leave the board as it is; an unknown or empty result does too,
// but is logged as a warning.
void PlayScreen::OnPausePopupClosed(bool cancelled, const MaybeValues& outData) {
  if (cancelled) return;
  const std::string result = ResultString(outData);
  eng::Log::Info("[PlayScreen] pause popup: " + (result.empty() ? std::string("(no result)") : result));
  if (result == PopupResult::kResetPlay) {
    // A restart throws the board away: a board with work on it asks first.
    if (gridloController && gridloController->HasProgress())
      ConfirmPopup::Ask(ConfirmPopup::RESTART, [this] { RestartStage(); });
    else
      RestartStage();
  } else if (result == PopupResult::kPuzzleList) {
    if (gridloController) {
      gridloController->Save();
      // Settings changed from now on must not reach the board left behind.
      gridloController->isPlaying = false;
    }
    ShowPage(ScreenId::Main, Values{std::any(true)});
  } else if (result != PopupResult::kReturnToPlay) {
    eng::Log::Warning("[PlayScreen] pause popup result ignored: \"" + result + "\"");
  }
}

void PlayScreen::RestartStage() {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  // Deleted before the restart, since a record still there when the page rewinds could bring the
  // old progress back.
  catalogue->DeleteSaveData(catalogue->ActiveStageInfo());
  ScreenMgr::Instance()->RestartScreen(true, std::nullopt, true, 0.25f);
}

void PlayScreen::OnDisable() {
  if (HowToPopup* howTo = Tutorial()) howTo->Abandon();
}

}  // namespace Ubo
