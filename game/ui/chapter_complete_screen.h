// Presents the active chapter (its picture, name and description, faded in one after
// another): after the intro, and whenever a chapter was completed and the next begins.
// Its button leads to the how-to stage on the first run, else to the main page.
#pragma once

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "game/app/game_screen.h"

namespace eng {
class RawImage;
}  // namespace eng

namespace Ubo {

class ChapterCompleteScreen : public GameScreen {
 public:
  // Set in the scene.
  eng::RawImage* completeImage = nullptr;
  eng::Text* nameText = nullptr;
  eng::Text* infoText = nullptr;
  eng::Graphic* boxImage = nullptr;
  eng::CanvasGroup* buttonImage = nullptr;  // the button with its label
  eng::GameObject* fadeButtonEffect = nullptr;

  void OnInitialized() override;
  void OnRewind(const MaybeValues& objects) override;
  void EscapeButton() override { NextButton(); }
  void NextButton();

 private:
  eng::Sequence fadeSequence;
};

}  // namespace Ubo
