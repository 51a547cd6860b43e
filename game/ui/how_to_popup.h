// The tutorial laid over the board while the how-to stage is played: ten pages of
// explanations, moved on by the next button or, from the board, once the clue lines a
// page names are complete. Masks on a page keep the drag input away from parts of the
// screen. While it shows, auto-check and auto-fill are off; they come back when it ends,
// when its stage is left, and at the next start-up after a run ended during it.
//
// It has no animation and the back key cannot close it; nothing of it but its buttons
// takes touches, so the board underneath is played through it.
#pragma once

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

  void OnInitialized() override;
  void OnShowing(const MaybeValues& inData) override;
  void InitializeAnimation() override {}
  void Close() override {}

  void NextButton();
  // The next page, or the end of the tutorial after the last. Only while it shows.
  void OpenNextPage() override;
  // The lines the current page waits for. While the tutorial is not showing there is
  // nothing to check, and OpenNextPage does nothing.
  std::vector<Gridlo::CellIndex> GetCurrentCheckLine() const override;
  bool CanTouch(eng::Vec2 screenPos) const;
  // Its stage is left or restarted under it: it closes and gives the settings back.
  void Abandon();

  int CurrentPage() const { return currentPage; }

 private:
  void OpenPage();
  void Finish();

  int currentPage = 0;
  std::vector<HowToLines::PageLines> checkLines;
  HowToSettings::Values before;
};
