// The tutorial laid over the board while the how-to stage is played: ten pages of
// explanations, moved on by the next button or, from the board, once the clue lines a
// page names are complete. Masks on a page keep the drag input away from parts of the
// screen. While it shows, auto-check and auto-fill are off; they come back when it ends,
// when its stage is left, and at the next start-up after a run ended during it.
//
// It has no animation and the back key cannot close it; nothing of it but its buttons
// takes touches, so the board underneath is played through it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/vec.h"
#include "engine/widgets/text.h"
#include "game/app/popup.h"
#include "game/board/how_to_line_check.h"
#include "game/ui/how_to_lines.h"
#include "game/ui/how_to_settings.h"

class HowToPopup : public Popup, public Gridlo::IHowToLineCheck {
 public:
  // Set in the scene.
  std::vector<eng::GameObject*> pages;
  std::vector<eng::Text*> infoTexts;
  std::vector<eng::RectTransform*> masks;
  // The pages' panels and their masks, laid out at the screen's left edge.
  std::vector<eng::RectTransform*> sidePanels;
  eng::Color textColor;
  eng::Color adviceColor;

  void OnInitialized() override;
  void OnShowing(const MaybeValues& inData) override;
  void InitializeAnimation() override {}
  // The back key asks once whether to leave the tutorial.
  void Close() override;

  void NextButton();
  // The visible way out: the tutorial ends and the player goes on to the stage list.
  void SkipButton();
  // After a marking action: a mark that keeps the page's lines from completing is named.
  void OnMarked() override;
  // The next page, or the end of the tutorial after the last. Only while it shows.
  void OpenNextPage() override;
  // The lines the current page waits for. While the tutorial is not showing there is
  // nothing to check, and OpenNextPage does nothing.
  std::vector<Gridlo::CellIndex> GetCurrentCheckLine() const override;
  bool CanTouch(eng::Vec2 screenPos) const;
  // Its stage is left or restarted under it: it closes and gives the settings back.
  void Abandon();

  int CurrentPage() const { return currentPage; }
  // The text key of what the player is asked to change, empty when nothing blocks.
  const std::string& Advice() const { return advice; }

 private:
  void OpenPage();
  void Finish();
  // The board the guided page shown starts from, put in place if it differs.
  void PrepareBoard();
  // Whether the board marks the guided page's lines as the picture does.
  bool StepDone() const;
  // The panels stand on the side away from the O and X buttons of the pad's layout.
  void PlacePanels();
  // The page's text, or what to change on the board when a mark blocks its lines.
  void ShowAdvice(const std::string& adviceKey);

  int currentPage = 0;
  std::vector<HowToLines::PageLines> checkLines;
  HowToSettings::Values before;
  std::string advice;
};
