// The main page: the active chapter's map, the tap-to-start button that opens the stage
// list after its burst, the gallery and the way out to the exit page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/widgets/text.h"
#include "game/app/game_screen.h"
#include "game/catalogue/json_class.h"
#include "game/ui/effects/click_effect.h"

namespace Ubo {

class MainScreen : public GameScreen {
 public:
  // Set in the scene.
  std::vector<eng::GameObject*> mapObjects;  // by chapter index
  ClickEffect* clickEffect = nullptr;
  eng::GameObject* clickToStartButton = nullptr;
  eng::Text* chapterNameText = nullptr;
  eng::Text* chapterProgressText = nullptr;  // how many of the chapter's stages are solved
  eng::GameObject* continueButton = nullptr;
  // The daily button's badge: the streak of days solved, shown while it is above 0.
  eng::GameObject* dailyStreakBadge = nullptr;
  eng::Text* dailyStreakText = nullptr;

  void OnInitialized() override;
  // With values whose first element is true the stage list opens; a second element, a
  // stage key, then chooses that stage from the list.
  void OnRewind(const MaybeValues& objects) override;
  void EscapeButton() override { BackButton(); }

  void ClickToStartButton();
  void BackButton();
  void ListButton();
  // Back to the stage played last, through the list, which shows its state first.
  void ContinueButton();
  // A random puzzle of the size and difficulty the endless popup asks for.
  void EndlessButton();
  // Today's daily puzzle.
  void DailyButton();

  void GameListPopupClosed(bool cancelled, const MaybeValues& outData);
  void OnClearListPopupClosed(bool cancelled, const MaybeValues& outData);
  void OnEndlessPopupClosed(bool cancelled, const MaybeValues& outData);

 private:
  void ShowGameListPopup(const std::string& stageKey = {});
  // Opens the play page on a stage made from its key; false (with a warning) when none.
  bool PlayMadeStage(const std::string& key);
  void ShowDailyStreak();
  // The unsolved stage played last, if it has a board saved, or null.
  JsonClass::StageInfo* StageToContinue() const;
  void ShowCover(int chapter);
};

}  // namespace Ubo
