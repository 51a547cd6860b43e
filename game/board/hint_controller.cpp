#include "game/board/hint_controller.h"

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_controller.h"
#include "game/board/hint_rules.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

void HintController::SetUp(int remainingHint) {
  remainingHint_ = remainingHint;
  SetUI();
}

void HintController::SetUI() {
  if (button) button->SetInteractable(remainingHint_ > 0);
  if (text) text->SetText(std::to_string(remainingHint_));
}

void HintController::OnHintButtonClick() {
  if (remainingHint_ <= 0) return;
  GridloMgr* mgr = GridloMgr::Instance();
  if (mgr->GetGridloController()->GetGridloChecker()->UseHint(HintFixCount(mgr->Width()))) {
    --remainingHint_;
    SetUI();
  }
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kButton);
}

}  // namespace Gridlo
