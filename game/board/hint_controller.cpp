/*
 * Counts the hints left in a stage, mirrors the number on the button and disables it at zero;
 * SetUp gives the count before any hint can be spent.
 */
#include "game/board/hint_controller.h"

#include <cassert>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/board/gridlo_checker.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

void HintController::SetUp(int remainingHint, int fixCount) {
  assert(text && button && gridloChecker && "the play page wires the hint button");
  remainingHint_ = remainingHint;
  fixCount_ = fixCount;
  SetUI();
}

void HintController::SetUI() {
  button->SetInteractable(remainingHint_ > 0);
  text->SetText(std::to_string(remainingHint_));
}

bool HintController::SpendHint() {
  if (remainingHint_ <= 0) return false;
  --remainingHint_;
  SetUI();
  return true;
}

void HintController::OnHintButtonClick() {
  if (remainingHint_ <= 0) return;
  // UseHint answers false when it picked no cell, and such a press costs no hint.
  if (gridloChecker->UseHint(fixCount_)) {
    --remainingHint_;
    SetUI();
  }
  PlayEffect(Efx::kButton);
}

}  // namespace Gridlo
