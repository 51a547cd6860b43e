/*
 * Turns each pause button into a named result and hides the popup with it, so that whoever opened
 * the popup decides what happens next.
 */
#include "game/ui/pause_popup.h"

#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/sound/sound_mgr.h"

void PausePopup::OnResetPlay() { Close(PopupResult::kResetPlay); }
void PausePopup::OnPuzzleList() { Close(PopupResult::kPuzzleList); }
void PausePopup::OnReturnToPlay() { Close(PopupResult::kReturnToPlay); }

void PausePopup::Close(std::string_view action) {
  if (IsClosing()) return;  // one answer per showing, however fast the taps
  PlayEffect(Efx::kButton);
  PopupMgr::Instance()->Hide(ID(), false, Result(action));
}
