// The opening page: one button, to the intro on the first run and to the main page once
// the how-to stage is completed. The back key does nothing here.
#pragma once

#include "game/app/game_screen.h"

namespace Ubo {

class OpenScreen : public GameScreen {
 public:
  void PlayButton();
};

}  // namespace Ubo
