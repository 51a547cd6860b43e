// The play page: the board with its clue strips, the lives, the hint button with its
// count, the undo and redo panel and the pause button, wired to the board's components.
#pragma once

#include <string>

#include "game/app/game_screen.h"
#include "game/catalogue/gridlo_mgr.h"

namespace scenes {

// Builds the page's contents into `page` and hands the catalogue its board and the total
// picture.
void BuildPlayPage(Ubo::GameScreen& page, Gridlo::GridloMgr& catalogue);

// The stage `--stage` asked for (empty: none) and whether a key no stage has ends the run;
// set when the game is configured.
void SetStartStage(std::string key, bool unknownKeyEndsTheRun);

}  // namespace scenes
