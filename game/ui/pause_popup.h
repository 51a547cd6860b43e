// The play page's pause popup: restart the stage, leave to the stage list, or resume.
// It only answers its opener with a result string; the back key resumes.
#pragma once

#include <string>

#include "game/app/popup.h"

class PausePopup : public Popup {
 public:
  static constexpr const char* RESET_PLAY = "reset_play";
  static constexpr const char* PUZZLE_LIST = "puzzle_list";
  static constexpr const char* RETURN_TO_PLAY = "return_to_play";

  void OnResetPlay();
  void OnPuzzleList();
  void OnReturnToPlay();
  void Close() override { OnReturnToPlay(); }

 private:
  void Close(const std::string& action);
};
