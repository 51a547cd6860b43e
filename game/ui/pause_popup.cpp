/*
 * Turns each button into one of three result strings and hands it to Hide; PlayScreen's callback
 * compares it with the same constants.
 */
#include "game/ui/pause_popup.h"

#include "game/app/popup_mgr.h"
#include "game/sound/sound_mgr.h"

void PausePopup::OnResetPlay() { Close(RESET_PLAY); }
void PausePopup::OnPuzzleList() { Close(PUZZLE_LIST); }
void PausePopup::OnReturnToPlay() { Close(RETURN_TO_PLAY); }

void PausePopup::Close(const std::string& action) {
  if (IsClosing()) return;  // one answer per showing, however fast the taps
  SoundMgr::Instance()->PlayEfx("basic_button");
  PopupMgr::Instance()->Hide(ID(), false, Result(action));
}
