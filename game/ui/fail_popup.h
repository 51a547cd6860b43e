// Shown when the last life is lost: replay the stage, leave to the stage list, or watch a
// rewarded advert to the end for lives. The back key leaves to the list.
#pragma once

#include <string_view>

#include "game/app/popup.h"

class FailPopup : public Popup {
 public:
  void OnRePlay();
  void OnPuzzleList();
  // Closes with "reward" only once an advert was watched to its end; with no advert
  // ready the advert manager shows its toast and the popup stays.
  void OnReward();
  void Close() override { OnPuzzleList(); }

 private:
  void Close(std::string_view action);
};
