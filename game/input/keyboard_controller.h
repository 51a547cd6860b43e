// The keyboard on the play page. Each key presses the same on-screen control a finger
// would (a pad direction, O, X, the centre, undo, redo, the hint button), so rules, lives,
// undo and sounds are the same. Directions repeat on the pad's own game-time timer, not on
// the system's key repeat. Keys do nothing while the settings panel or a popup is open,
// and whatever a key holds is let go when the page is left or the game pauses.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/keys.h"
#include "game/input/board_keys.h"

namespace eng {
class Button;
}

namespace Gridlo {

class GridloController;
class PadEvent;
class PressChecker;

class KeyboardController : public eng::Component {
 public:
  // Set in the scene.
  GridloController* gridloController = nullptr;
  std::array<PadEvent*, 4> padEvents{};  // by PadDir: left, right, down, up
  PressChecker* oButtonPressChecker = nullptr;
  PressChecker* xButtonPressChecker = nullptr;
  PressChecker* centerButtonPressChecker = nullptr;

  void Update() override;
  void OnDisable() override { ReleaseAll(); }
  void OnApplicationPause(bool paused) override {
    if (paused) ReleaseAll();
  }

 private:
  bool Blocked() const;
  void Hold(BoardKey key, bool down);
  void Once(BoardKey key);
  void ReleaseAll();

  // What each key held down is holding, so its release lets go of the same control even
  // if the modifiers changed in between.
  std::array<BoardKey, eng::kKeyCount> heldBy{};
};

}  // namespace Gridlo
