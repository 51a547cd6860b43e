/*
 * Each button plays a click sound and hides the popup with a result that names the choice.
 */
#include "game/ui/fail_popup.h"

#include "engine/core/lifetime.h"
#include "game/app/popup_mgr.h"
#include "game/sound/sound_mgr.h"
#include "game/support/google_mobile_ads_mgr.h"

void FailPopup::OnRePlay() {
  if (IsClosing()) return;
  SoundMgr::Instance()->PlayEfx("basic_button");
  Close(REPLAY);
}

void FailPopup::OnPuzzleList() {
  if (IsClosing()) return;
  SoundMgr::Instance()->PlayEfx("basic_button");
  Close(PUZZLE_LIST);
}

void FailPopup::OnReward() {
  if (IsClosing()) return;
  SoundMgr::Instance()->PlayEfx("basic_button");
  // The reward comes back later, when the popup may be destroyed or already hidden, so the token
  // is tested before any member is touched.
  GoogleMobileAdsMgr::Instance()->ShowRewardedAd([this, alive = Lifetime()] {
    if (eng::IsAlive(alive) && IsShowing()) Close(REWARD);
  });
}

void FailPopup::Close(const std::string& action) {
  if (IsClosing()) return;
  PopupMgr::Instance()->Hide(ID(), false, Result(action));
}
