/*
 * Fades the intro lines in afresh on each rewind, and its button leads on to the chapter-complete
 * page.
 */
#include "game/ui/intro_screen.h"

#include "game/sound/sound_mgr.h"
#include "game/ui/page_flow.h"

namespace Ubo {

void IntroScreen::OnRewind(const MaybeValues& /*objects*/) {
  // An earlier fade must not go on working on the same parts.
  sequence.Kill();
  sequence = PlayFadeInLines(parts, "intro", FADE_DURATION);
}

void IntroScreen::PlayButton() {
  PlayEffect(Efx::kForward);
  ShowPage(ScreenId::ChapterComplete);
}

}  // namespace Ubo
