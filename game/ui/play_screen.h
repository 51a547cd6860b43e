// The play page around the board: its pause button (and the back key) opens the pause
// popup, whose answer restarts the stage, leaves to the stage list or resumes. The
// board is rewound by its own components. Leaving the page in any way ends the tutorial
// if it is still up over the how-to stage.
#pragma once

#include "game/app/game_screen.h"

namespace Gridlo {
class GridloController;
}

namespace Ubo {

class PlayScreen : public GameScreen {
 public:
  // Set in the scene.
  Gridlo::GridloController* gridloController = nullptr;

  // A restart under the tutorial: it closes first, so the stage opens it afresh.
  void OnRewind(const MaybeValues& objects) override;
  void EscapeButton() override { PauseButton(); }
  // Nothing while the fail popup or the tutorial is up.
  void PauseButton();
  void OnPausePopupClosed(bool cancelled, const MaybeValues& outData);
  void OnDisable() override;

 private:
  // The stage starts afresh: its record is dropped and the page rewound behind a fade.
  void RestartStage();
};

}  // namespace Ubo
