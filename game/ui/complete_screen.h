// Shown when a stage is solved: its picture at a longer side of 280 units and its name, or,
// when the panel finished its big stage, the joined picture whole and the big stage's name.
// The list button (and the back key) goes to the main page with the stage list open, where
// the list reveals the picture; "Next stage" (and Enter) goes through the list on to the
// chapter's next open stage. After a random puzzle "Next stage" deals another of its size
// and difficulty, and the list button goes back to the main page; the daily puzzle has no
// next one.
#pragma once

#include <string>

#include "engine/core/vec.h"
#include "engine/widgets/text.h"
#include "game/app/game_screen.h"

namespace eng {
class RawImage;
}  // namespace eng
class LocalizedText;

namespace Ubo {

class CompleteScreen : public GameScreen {
 public:
  static constexpr float BASIC_IMAGE_SIZE = 280.0f;

  // Set in the scene.
  eng::RawImage* completeImage = nullptr;
  eng::Text* nameText = nullptr;
  eng::GameObject* nextButton = nullptr;  // hidden when no stage of the chapter is left open
  LocalizedText* listLabel = nullptr;     // "the list", or "the main page" after a made puzzle

  // The picture's size for a stage of `width` by `height` cells.
  static eng::Vec2 ImageSize(int width, int height);

  void OnInitialized() override;
  void OnRewind(const MaybeValues& objects) override;
  void EscapeButton() override { GoToListButton(); }
  void GoToListButton();
  void NextStageButton();
  // The solved puzzle as a ".non" file in the data folder's "Exports" and its game ID on the
  // clipboard.
  void ExportButton();
  void Update() override;

 private:
  std::string nextStageKey;
  // A random or daily puzzle, made from its key and in no chapter.
  bool madeStage = false;
};

}  // namespace Ubo
