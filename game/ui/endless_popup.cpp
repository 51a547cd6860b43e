/*
 * Lets the player pick a side and a difficulty and turns them into a random stage key. Showing the
 * popup loads the stored choice, each valid tap stores its value at once and repaints the faces,
 * and Play or Close hides the popup with an answer. The tap handlers do nothing once the popup is
 * closing.
 */
#include "game/ui/endless_popup.h"

#include <algorithm>

#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/catalogue/endless_stage_keys.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"

void EndlessPopup::OnShowing(const MaybeValues& /*inData*/) {
  side_ = StorageController::EndlessSide();
  difficulty_ = StorageController::EndlessDifficulty();
  ShowChoice();
}

void EndlessPopup::ChooseSide(int side) {
  // Only the sides in kSides are accepted: 12 is dropped with no sound and nothing stored.
  if (std::find(kSides.begin(), kSides.end(), side) == kSides.end() || IsClosing()) return;
  PlayEffect(Efx::kButton);
  side_ = side;
  StorageController::SetEndlessSide(side);
  ShowChoice();
}

void EndlessPopup::ChooseDifficulty(int difficulty) {
  if (difficulty < 0 || difficulty > 2 || IsClosing()) return;
  PlayEffect(Efx::kButton);
  difficulty_ = difficulty;
  StorageController::SetEndlessDifficulty(difficulty);
  ShowChoice();
}

void EndlessPopup::OnPlay() {
  if (IsClosing()) return;  // one answer per showing, however fast the taps
  PlayEffect(Efx::kButton);
  // The side goes in twice, so a choice of 15 asks for a board of 15 by 15.
  const std::string key = Gridlo::RandomStageKey(
      {side_, side_, static_cast<nonogram::Difficulty>(difficulty_), Gridlo::FreshRandomSeed()});
  PopupMgr::Instance()->Hide(ID(), false, Values{std::string(PopupResult::kPlay), key});
}

void EndlessPopup::Close() {
  if (IsClosing()) return;
  PlayEffect(Efx::kButton);
  PopupMgr::Instance()->Hide(ID(), true, Result(PopupResult::kClose));
}

void EndlessPopup::ShowChoice() {
  // Faces and sides are matched by position, so the third face stands for 15. Both bounds are
  // checked because the scene may set fewer or more faces than there are sides.
  for (std::size_t i = 0; i < sideFaces.size() && i < kSides.size(); ++i) {
    if (sideFaces[i]) sideFaces[i]->SetColor(kSides[i] == side_ ? chosenColour : plainColour);
  }
  for (std::size_t i = 0; i < difficultyFaces.size(); ++i) {
    if (difficultyFaces[i]) difficultyFaces[i]->SetColor(static_cast<int>(i) == difficulty_ ? chosenColour : plainColour);
  }
}
