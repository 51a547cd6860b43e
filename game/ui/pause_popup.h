// The play page's pause popup: restart the stage, leave to the stage list, or resume.
// It only answers its opener with a result (PopupResult); the back key resumes.
#pragma once

#include <string_view>

#include "game/app/popup.h"

class PausePopup : public Popup {
 public:
  void OnResetPlay();
  void OnPuzzleList();
  void OnReturnToPlay();
  void Close() override { OnReturnToPlay(); }

 private:
  void Close(std::string_view action);
};
