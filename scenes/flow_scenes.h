// Builders of the screen flow's pages and popups, one file each.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/services/scheduled_advert_service.h"
#include "game/app/game_screen.h"
#include "game/app/popup.h"
#include "game/catalogue/gridlo_mgr.h"

namespace scenes {

Ubo::GameScreen* BuildOpenPage(eng::GameObject& canvas);
Ubo::GameScreen* BuildIntroPage(eng::GameObject& canvas);
Ubo::GameScreen* BuildMainPage(eng::GameObject& canvas);
// The play page with the board, which it hands to the catalogue.
Ubo::GameScreen* BuildPlayScreen(eng::GameObject& canvas, Gridlo::GridloMgr& catalogue);
Ubo::GameScreen* BuildCompletePage(eng::GameObject& canvas);
Ubo::GameScreen* BuildChapterCompletePage(eng::GameObject& canvas);
Ubo::GameScreen* BuildExitPage(eng::GameObject& canvas);
Ubo::GameScreen* BuildAllClearPage(eng::GameObject& canvas);

Popup* BuildPausePopup(eng::GameObject& layer);
Popup* BuildFailPopup(eng::GameObject& layer);
Popup* BuildGameListPopup(eng::GameObject& layer);
Popup* BuildHowToPopup(eng::GameObject& layer);
// The size and difficulty of a random puzzle, from the main page.
Popup* BuildEndlessPopup(eng::GameObject& layer);
// Built last of the popups: its question stands over any popup it is asked from.
Popup* BuildConfirmPopup(eng::GameObject& layer);

// The house advert's cover, in a canvas above everything but the toast. `schedule` is
// the run's advert stand-in (none in tests that build the scene alone).
void BuildHouseAdvert(eng::Scene& scene, std::shared_ptr<eng::ScheduledAdvertService> schedule);
// The advert stand-in of this run, handed over by the game's set-up.
void SetHouseAdvertSchedule(std::shared_ptr<eng::ScheduledAdvertService> schedule);
std::shared_ptr<eng::ScheduledAdvertService> HouseAdvertSchedule();

}  // namespace scenes
