/*
 * Runs the tutorial laid over the live board, one page at a time. A showing starts at page 0,
 * remembers the player's settings and switches auto-check and auto-fill off. Opening a page shows
 * its own text and, on a guided page, puts the board into that page's starting state. Strokes
 * reported to OnMarked turn the text into advice, and OpenNextPage holds a guided page until its
 * step is done. The last page, a skip and an abandoned stage end in Finish, which gives the
 * settings back. currentPage indexes pages, infoTexts and checkLines alike.
 */
#include "game/ui/how_to_popup.h"

#include <cmath>
#include <string>

#include "game/app/popup_mgr.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/gridlo_renderer.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/how_to_steps.h"
#include "game/ui/page_flow.h"

#include "engine/core/rect.h"

void HowToPopup::OnInitialized() {
  // A run that ended during the tutorial left auto-check and auto-fill off.
  HowToSettings::RestoreInterrupted();
  checkLines = HowToLines::Table();
  for (std::size_t i = 0; i < infoTexts.size(); ++i) {
    Utility::FontSetting(*infoTexts[i]);
    // Text keys count from 1, so infoTexts[0] shows "howto1"; a text that is not found leaves the
    // label empty.
    const auto text = LocalizationMgr::Instance()->GetLocalizedData("howto" + std::to_string(i + 1));
    infoTexts[i]->SetText(text.value_or(""));
  }
}

void HowToPopup::OnShowing(const MaybeValues& /*inData*/) {
  currentPage = 0;
  PlacePanels();
  OpenPage();
  before = HowToSettings::Current();
  // The values reach the store before anything is switched off, so a run ended from here on still
  // has them to give back. Map colour keeps the player's value.
  HowToSettings::Remember(before);
  HowToSettings::Apply({false, false, before.mapColor});
}

void HowToPopup::PlacePanels() {
  const bool right = StorageController::UseOneHandMode();
  for (eng::RectTransform* panel : sidePanels) {
    const float side = right ? 1.0f : 0.0f;
    panel->SetAnchors({side, panel->anchorMin().y}, {side, panel->anchorMax().y});
    panel->SetPivot({side, panel->pivot().y});
    // Only the distance from the edge is kept, so repeated showings do not flip a panel: 40
    // becomes -40 on the right edge and 40 again on the left.
    const float inset = std::abs(panel->anchoredPosition().x);
    panel->SetAnchoredPosition({right ? -inset : inset, panel->anchoredPosition().y});
  }
}

void HowToPopup::OpenPage() {
  for (std::size_t i = 0; i < pages.size(); ++i)
    pages[i]->SetActive(static_cast<int>(i) == currentPage);
  ShowAdvice("");
  PrepareBoard();
}

namespace {

// The how-to stage's board while it is played, or null.
Gridlo::GridloController* TutorialBoard() {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  if (!catalogue || !catalogue->IsPlayingHowTo()) return nullptr;
  Gridlo::GridloController* board = catalogue->GetGridloController();
  return board && board->isPlaying ? board : nullptr;
}

// The returned function holds the renderer by pointer, so it is meant for use within the call it
// is passed to, not for keeping.
HowToSteps::Solution SolutionOf(const Gridlo::GridloController& board) {
  const Gridlo::GridloRenderer* renderer = board.GetGridloRenderer();
  return [renderer](int x, int y) { return renderer->CheckColorPixel(x, y); };
}

}  // namespace

void HowToPopup::PrepareBoard() {
  Gridlo::GridloController* board = TutorialBoard();
  // An unguided page keeps the board as the player left it.
  if (!board || !HowToSteps::IsGuided(currentPage)) return;
  const Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const std::string start =
      HowToSteps::StartBoard(currentPage, catalogue->Width(), catalogue->Height(), SolutionOf(*board));
  // A board already in that state is not replaced; one without progress text differs from every
  // start and is.
  if (board->GetGridloChecker()->GetProgress() != start) board->ReplaceBoard(start);
}

bool HowToPopup::StepDone() const {
  Gridlo::GridloController* board = TutorialBoard();
  // With no tutorial board in play there is nothing to wait for, so the page may turn.
  if (!board) return true;
  const Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  // Missing progress becomes an empty text, which fails the length check and counts as not done.
  return HowToSteps::StepDone(currentPage, board->GetGridloChecker()->GetProgress().value_or(""), catalogue->Width(),
                              catalogue->Height(), SolutionOf(*board));
}

void HowToPopup::OnMarked() {
  Gridlo::GridloController* board = TutorialBoard();
  if (!IsShowing() || !board) return;
  const Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const HowToSteps::Advice found =
      HowToSteps::AdviceFor(currentPage, board->GetGridloChecker()->GetProgress().value_or(""), catalogue->Width(),
                            catalogue->Height(), SolutionOf(*board));
  // None gives an empty key, so when there is nothing to advise the page's own text comes back.
  ShowAdvice(HowToSteps::AdviceTextKey(found));
}

void HowToPopup::ShowAdvice(const std::string& adviceKey) {
  if (currentPage < 0 || currentPage >= static_cast<int>(infoTexts.size())) return;
  eng::Text& text = *infoTexts[static_cast<std::size_t>(currentPage)];
  // Without advice, page 2 shows "howto3" in the normal colour.
  const std::string key = adviceKey.empty() ? "howto" + std::to_string(currentPage + 1) : adviceKey;
  text.SetText(LocalizationMgr::Instance()->GetLocalizedData(key).value_or(""));
  text.SetColor(adviceKey.empty() ? textColor : adviceColor);
  advice = adviceKey;
}

void HowToPopup::NextButton() {
  if (!IsShowing()) return;
  PlayEffect(Efx::kBack);
  OpenNextPage();
}

void HowToPopup::OpenNextPage() {
  if (!IsShowing()) return;
  // A guided page's lines complete by their lengths before the crosses its words ask for.
  if (HowToSteps::IsGuided(currentPage) && !StepDone()) return;
  // With ten pages, index 8 moves on to 9, and index 9 finishes.
  if (currentPage < static_cast<int>(pages.size()) - 1) {
    ++currentPage;
    OpenPage();
    return;
  }
  Finish();
}

void HowToPopup::Close() {
  if (!IsShowing()) return;
  // SkipButton tests IsShowing for itself, so an answer that comes after the tutorial has ended
  // does nothing.
  ConfirmPopup::Ask(ConfirmPopup::LEAVE_TUTORIAL, [this] { SkipButton(); });
}

void HowToPopup::SkipButton() {
  if (!IsShowing()) return;
  PlayEffect(Efx::kBack);
  Finish();
  // Skipped is over: the next start goes to the main page, and the stage stays in the
  // list for when the player wants it.
  StorageController::SetHowToSkipped(true);
  StorageController::Flush();
  // The true value asks the main page to open its stage list.
  Ubo::ShowPage(Ubo::ScreenId::Main, Values{std::any(true)});
}

void HowToPopup::Abandon() {
  if (IsShowing()) Finish();
}

void HowToPopup::Finish() {
  PopupMgr::Instance()->Hide(ID(), true, std::nullopt);
  // Applied before the stored copy is forgotten: if the run ends between the two, the next
  // start-up can still restore them.
  HowToSettings::Apply(before);
  HowToSettings::Forget();
  // What the tutorial leaves out waits for the first stage with lives.
  if (!StorageController::IsPlayTipsShown()) StorageController::SetPlayTipsDue(true);
}

std::vector<Gridlo::CellIndex> HowToPopup::GetCurrentCheckLine() const {
  if (!IsShowing() || currentPage < 0 || currentPage >= static_cast<int>(checkLines.size())) return {};
  return checkLines[static_cast<std::size_t>(currentPage)];
}

bool HowToPopup::CanTouch(eng::Vec2 screenPos) const {
  // A mask blocks touches only while it is active in the hierarchy, so one on a hidden page does
  // not count.
  for (const eng::RectTransform* mask : masks)
    if (mask->gameObject().activeInHierarchy() && mask->ScreenBounds().Contains(screenPos)) return false;
  return true;
}
