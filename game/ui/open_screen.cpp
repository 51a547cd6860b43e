/*
 * Leads from the opening page to the main page or the intro, depending on whether the tutorial is
 * done.
 */
#include "game/ui/open_screen.h"

#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/ui/page_flow.h"

namespace Ubo {

void OpenScreen::PlayButton() {
  PlayEffect(Efx::kForward);
  ShowPage(StorageController::IsTutorialDone() ? ScreenId::Main : ScreenId::Intro);
}

}  // namespace Ubo
