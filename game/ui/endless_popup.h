// The endless popup: the player picks a board size and a difficulty, and Play answers the
// opener with a fresh random puzzle's key (PopupResult::kPlay, then the key). The choice is
// kept for the next time; the back key and the close button answer kClose.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/widgets/graphic.h"
#include "game/app/popup.h"

class EndlessPopup : public Popup {
 public:
  static constexpr std::array<int, 6> kSides = {5, 10, 15, 20, 25, 30};

  // Set in the scene: the buttons' faces, by side and by difficulty (easy, medium, hard),
  // tinted to show the choice.
  std::vector<eng::Graphic*> sideFaces;
  std::vector<eng::Graphic*> difficultyFaces;
  eng::Color chosenColour = eng::Color::White();
  eng::Color plainColour = eng::Color::White();

  void OnShowing(const MaybeValues& inData) override;
  void ChooseSide(int side);
  void ChooseDifficulty(int difficulty);
  void OnPlay();
  void Close() override;

  int Side() const { return side_; }
  int Difficulty() const { return difficulty_; }

 private:
  void ShowChoice();

  int side_ = 10;
  int difficulty_ = 0;
};
