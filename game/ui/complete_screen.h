// Shown when a stage is solved: its picture at a longer side of 280 units and its name;
// the button (and the back key) goes to the main page with the stage list open, where the
// list reveals the picture.
#pragma once

#include "engine/core/vec.h"
#include "engine/widgets/text.h"
#include "game/app/game_screen.h"

namespace eng {
class RawImage;
}  // namespace eng

namespace Ubo {

class CompleteScreen : public GameScreen {
 public:
  static constexpr float BASIC_IMAGE_SIZE = 280.0f;

  // Set in the scene.
  eng::RawImage* completeImage = nullptr;
  eng::Text* nameText = nullptr;

  // The picture's size for a stage of `width` by `height` cells.
  static eng::Vec2 ImageSize(int width, int height);

  void OnInitialized() override;
  void OnRewind(const MaybeValues& objects) override;
  void EscapeButton() override { GoToListButton(); }
  void GoToListButton();
};

}  // namespace Ubo
