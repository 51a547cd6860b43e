// Asked for by the main page's back button: a review link to the game's store page, the
// way out of the game, and back to the main page (also the back key).
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "game/app/game_screen.h"

namespace Ubo {

class ExitScreen : public GameScreen {
 public:
  // The store page of this game.
  static constexpr const char* STORE_ADDRESS = "market://details?id=";
  static constexpr const char* PACKAGE_ID = "com.gridlo.nonogram";

  // Set in the scene: faded in one after another.
  eng::CanvasGroup* titleImage = nullptr;
  eng::Text* reviewText = nullptr;
  eng::CanvasGroup* reviewImage = nullptr;
  eng::CanvasGroup* exitImage = nullptr;
  eng::CanvasGroup* backImage = nullptr;

  void OnInitialized() override;
  void OnRewind(const MaybeValues& objects) override;
  void EscapeButton() override { BackButton(); }

  void ReviewButton();
  void ExitButton();
  void BackButton();

 private:
  eng::Sequence sequenceAnimation;
};

}  // namespace Ubo
