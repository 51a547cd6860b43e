/*
 * Turns each choice into a result and hides the popup with it, where the closing check keeps a
 * second tap from answering again.
 */
#include "game/ui/fail_popup.h"

#include "engine/core/lifetime.h"
#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/sound/sound_mgr.h"
#include "game/support/google_mobile_ads_mgr.h"

void FailPopup::OnRePlay() {
  if (IsClosing()) return;
  PlayEffect(Efx::kButton);
  Close(PopupResult::kReplay);
}

void FailPopup::OnPuzzleList() {
  if (IsClosing()) return;
  PlayEffect(Efx::kButton);
  Close(PopupResult::kPuzzleList);
}

void FailPopup::OnReward() {
  if (IsClosing()) return;
  PlayEffect(Efx::kButton);
  GoogleMobileAdsMgr::Instance()->ShowRewardedAd([this, alive = Lifetime()] {
    // The advert can outlast the popup, so the object's life is tested before any member is
    // touched.
    if (eng::IsAlive(alive) && IsShowing()) Close(PopupResult::kReward);
  });
}

void FailPopup::Close(std::string_view action) {
  if (IsClosing()) return;
  PopupMgr::Instance()->Hide(ID(), false, Result(action));
}
