// The stage list: the active chapter's stages on pages the player swipes through, normal
// stages first, then big stages as mosaics of their panels. Choosing a stage makes it the
// active one and closes the list with "play". When the list opens again after that stage
// was solved, its button reveals the picture; when that completed the chapter, the list
// fades out and the game moves on to the next chapter, or to the all-clear page after the
// last one.
//
// Sections: showing and closing · the keyboard's focus · building a chapter's window ·
// choosing · the reveal.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/paged_scroller.h"
#include "game/app/popup.h"
#include "game/support/optional_part.h"
#include "game/ui/big_stage_button.h"
#include "game/ui/page_icon_group.h"
#include "game/ui/stage_button.h"
#include "game/ui/stage_list_focus.h"

class GameListPopup : public Popup {
 public:
  // Set in the scene.
  eng::PagedScroller* pageScroller = nullptr;
  eng::Prefab<NormalStageButton> normalStageButtonTemplate;
  eng::Prefab<BigStageButton> bigStageButtonTemplate;
  eng::Prefab<eng::RectTransform> contentWindowTemplate;
  eng::Vec2 pageSize{480.0f, 560.0f};
  eng::Prefab<PageIconGroup> pageIconGroupTemplate;
  eng::GameObject* pageIconGroupParent = nullptr;
  eng::RectTransform* viewPortRT = nullptr;
  eng::CanvasGroup* canvasGroup = nullptr;
  // The keyboard's focus: a ring put round the focused stage button.
  OptionalPart<eng::GameObject> focusFrame;

  // The first element of `inData` is the chapter to list (a `JsonClass::Chapter*`); a
  // second, a stage key (std::string), chooses that stage once the list has opened and
  // any reveal has played, as a tap on it would ("Next stage", "Continue").
  void OnShowing(const MaybeValues& inData) override;
  void Close() override;
  // The arrow keys move the focus over the stage buttons (on to the next page past a
  // page's edge) and Enter chooses the focused stage, as a tap would. The first key shows
  // the focus on the first unsolved stage.
  void Update() override;
  void StageButtonClickHandle(StageButton* stageButton, BigStageButton* bigStageButton);
  // Before the how-to stage is first played: its button is the one whose reveal plays next.
  void HowToSetUp();

  int CurrentPage() const { return currentPage; }
  int PageCount() const;
  bool IsPlayingAnimation() const { return isPlayingAnimation; }
  // The key of the stage the keyboard's focus is on; empty when none.
  std::string FocusedKey() const;

 private:
  eng::RectTransform* CreateWindow(JsonClass::Chapter& chapter);
  eng::GameObject* CreatePage(eng::RectTransform& window, int index);
  void ChooseStage(StageButton* stageButton, BigStageButton* bigStageButton);
  PageIconGroup* GetPageIconGroup(const std::string& key, int pageCount);
  eng::RectTransform* WindowFor(JsonClass::Chapter& chapter);
  void UpdateCompleteButtonImage();
  void ShowNextChapterPage();
  // Chooses the stage of `key` in the window shown, if it is there.
  void ChooseStageByKey(const std::string& key);
  // The buttons the focus can be on: the window's stages the player can open now.
  std::vector<StageButton*> FocusableButtons() const;
  void MoveFocus(StageButton* button);
  // One step of the arrow keys; none shows the focus where it starts.
  void StepFocus(std::optional<StageListFocus::Step> step);

  std::map<std::string, eng::RectTransform*> windowDic;
  std::map<std::string, PageIconGroup*> pageIconGroupDic;
  eng::GameObject* activeWindow = nullptr;
  eng::GameObject* activePageIconGroup = nullptr;
  StageButton* playingStageButton = nullptr;
  BigStageButton* playingBigStageButton = nullptr;
  bool beforeStageCompleted = false;
  bool beforeBigStageCompleted = false;
  bool isPlayingAnimation = false;
  int currentPage = 0;
  int scrollerListener = 0;
  std::string stageToChoose;
  StageButton* focused = nullptr;
};
