/*
 * Builds the play page and joins it to the board that BuildPlayPage leaves in the catalogue, then
 * gives the board's touch input a test that the how-to popup can veto.
 */
#include "game/app/popup_mgr.h"
#include "game/input/gridlo_controller.h"
#include "game/input/touch_controller.h"
#include "game/ui/how_to_popup.h"
#include "game/ui/play_screen.h"
#include "scenes/flow_build.h"
#include "scenes/flow_scenes.h"
#include "scenes/play_page.h"

namespace scenes {

Ubo::GameScreen* BuildPlayScreen(eng::GameObject& canvas, Gridlo::GridloMgr& catalogue) {
  auto* page = MakePage<Ubo::PlayScreen>(canvas, Ubo::ScreenId::Play, palette::kPaper);
  BuildPlayPage(*page, catalogue);
  // Needs BuildPlayPage to have run, since that sets catalogue.gridloController.
  page->gridloController = catalogue.gridloController;
  // While the tutorial shows, strokes never start inside its masks.
  if (Gridlo::TouchController* touch = catalogue.gridloController->GetTouchController())
    touch->canTouch = [](eng::Vec2 screenPos) {
      // Looked up again on each call, so the popup may come and go; a null cast allows every
      // position.
      auto* howTo = dynamic_cast<HowToPopup*>(PopupMgr::Instance()->GetPopupById(PopupId::HowTo));
      return !howTo || howTo->CanTouch(screenPos);
    };
  return page;
}

}  // namespace scenes
