/*
 * Starts the line-by-line fade afresh on each showing, killing the earlier run first so that the
 * two do not overlap.
 */
#include "game/ui/all_clear_screen.h"

#include "game/sound/sound_mgr.h"
#include "game/ui/page_flow.h"

namespace Ubo {

void AllClearScreen::OnRewind(const MaybeValues& /*objects*/) {
  sequence.Kill();
  sequence = PlayFadeInLines(parts, "allclear", FADE_DURATION);
}

void AllClearScreen::PlayButton() {
  PlayEffect(Efx::kForward);
  ShowPage(ScreenId::Main);
}

}  // namespace Ubo
