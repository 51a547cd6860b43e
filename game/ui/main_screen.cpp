/*
 * Runs the main page. OnRewind redraws it for the active chapter, with its map, cover, name and
 * progress, the continue button and the daily streak, and opens the stage list when its values ask
 * for that. Stages are reached in two ways: those of a chapter go through the list popup, whose
 * play answer opens the play page, while random and daily puzzles, which are in no list, go
 * straight there through PlayMadeStage. Each popup's answer comes back to its own closing handler.
 */
#include "game/ui/main_screen.h"

#include "engine/core/log.h"
#include "engine/widgets/raw_image.h"
#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/endless_stage_keys.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"
#include "game/ui/page_flow.h"
#include "game/ui/stage_navigation.h"

namespace Ubo {

void MainScreen::OnInitialized() {
  if (!clickEffect) return;
  clickEffect->SetUp();
  // A burst that ends after the page was left, or behind a fade, opens nothing.
  clickEffect->OnAnimationCompleted = [this] {
    if (IsSettled(*this)) ShowGameListPopup();
  };
}

void MainScreen::OnRewind(const MaybeValues& objects) {
  if (objects && !objects->empty()) {
    // The pointer form of any_cast gives null for a value of another type, so unexpected values
    // open nothing instead of throwing.
    const auto* open = std::any_cast<bool>(&objects->front());
    const auto* stage = objects->size() > 1 ? std::any_cast<std::string>(&(*objects)[1]) : nullptr;
    // A random or daily puzzle left for "the list" is in none: the main page is its place.
    const JsonClass::StageInfo* left = Gridlo::GridloMgr::Instance()->ActiveStageInfo();
    const bool madeLeft = !stage && left && Gridlo::IsMadePuzzleKey(left->uniqueKey);
    // After a daily puzzle, {true} alone opens nothing, while {true, key} still opens the list at
    // that key.
    if (open && *open && !madeLeft) ShowGameListPopup(stage ? *stage : std::string());
  }
  const JsonClass::Chapter* chapter = Gridlo::GridloMgr::Instance()->ActiveChapter();
  // With no active chapter, -1 matches no index and every map is hidden.
  const int active = chapter ? chapter->index : -1;
  for (std::size_t i = 0; i < mapObjects.size(); ++i) {
    if (!mapObjects[i]) continue;
    const bool shown = static_cast<int>(i) == active;
    mapObjects[i]->SetActive(shown);
    // Only the active chapter's cover is held; another is read when its chapter is chosen.
    if (!shown)
      if (auto* cover = mapObjects[i]->GetComponentInChildren<eng::RawImage>(true)) cover->SetTexture(nullptr);
  }
  if (active >= 0 && active < static_cast<int>(mapObjects.size()) && mapObjects[static_cast<std::size_t>(active)]) {
    ShowCover(active);
  }
  if (chapterNameText && chapter) {
    Utility::FontSetting(*chapterNameText);
    chapterNameText->SetText(chapter->name[static_cast<std::size_t>(Utility::GetLanguage())]);
  }
  if (chapterProgressText && chapter)
    chapterProgressText->SetText(StageNavigation::ProgressText(StageNavigation::ChapterProgress(*chapter)));
  if (continueButton) continueButton->SetActive(StageToContinue() != nullptr);
  ShowDailyStreak();
}

void MainScreen::ShowDailyStreak() {
  const Gridlo::DailyStageSource* daily = Gridlo::GridloMgr::Instance()->Daily();
  // Without a daily source the streak counts as 0, which hides the badge.
  const int streak = daily ? daily->ShownStreak() : 0;
  if (dailyStreakBadge) dailyStreakBadge->SetActive(streak > 0);
  if (dailyStreakText) dailyStreakText->SetText(std::to_string(streak));
}

void MainScreen::EndlessButton() {
  if (!IsSettled(*this) || PopupMgr::Instance()->GetOpenPopupCount() != 0) return;
  PlayEffect(Efx::kOpen);
  PopupMgr::Instance()->Show(
      PopupId::Endless, nullptr,
      [this](bool cancelled, const MaybeValues& outData) { OnEndlessPopupClosed(cancelled, outData); },
      std::nullopt);
}

void MainScreen::OnEndlessPopupClosed(bool cancelled, const MaybeValues& outData) {
  // A play answer carries the result first and the stage key second; anything else leaves the page
  // as it is.
  if (cancelled || ResultString(outData) != PopupResult::kPlay || outData->size() < 2) return;
  if (const auto* key = std::any_cast<std::string>(&(*outData)[1])) PlayMadeStage(*key);
}

void MainScreen::DailyButton() {
  if (!IsSettled(*this) || PopupMgr::Instance()->GetOpenPopupCount() != 0) return;
  const Gridlo::DailyStageSource* daily = Gridlo::GridloMgr::Instance()->Daily();
  // Without a daily source the tap does nothing, not even a sound.
  if (!daily) return;
  PlayEffect(Efx::kButton);
  PlayMadeStage(daily->TodayKey());
}

bool MainScreen::PlayMadeStage(const std::string& key) {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  auto stage = catalogue->FindStage(key);
  if (!stage) {
    eng::Log::Warning("Cannot open " + key + ": " + stage.error().message);
    return false;
  }
  // Made active before the page change, because ShowPage is given no values that name the stage.
  catalogue->SetActiveStageInfo(stage.value());
  ShowPage(ScreenId::Play);
  return true;
}

// The chapter must be a valid index with a map object, as OnRewind checks before calling. A cover
// that already has its texture is kept, so rewinding on the same chapter does not fetch it again.
void MainScreen::ShowCover(int chapter) {
  auto* cover = mapObjects[static_cast<std::size_t>(chapter)]->GetComponentInChildren<eng::RawImage>();
  if (!cover || cover->texture()) return;
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  cover->SetTexture(catalogue->GetSmallBGTexture(chapter));
  // A later chapter's cover still on its way is shown when it arrives, if still wanted.
  if (!cover->texture())
    (void)catalogue->WhenChapterPicturesHere(chapter, Lifetime(), [this, chapter] {
      const JsonClass::Chapter* active = Gridlo::GridloMgr::Instance()->ActiveChapter();
      if (active && active->index == chapter) ShowCover(chapter);
    });
}

// The last stage's key alone is not enough: a stage that is completed or has no saved board gives
// null, which also hides the continue button.
JsonClass::StageInfo* MainScreen::StageToContinue() const {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const std::string key = StorageController::LastStageKey();
  // A made puzzle is not among StageInfos, so it is looked up by its key.
  if (Gridlo::IsMadePuzzleKey(key)) {
    auto stage = catalogue->FindStage(key);
    return stage && !stage.value()->completed && catalogue->GetSaveData(stage.value()) ? stage.value() : nullptr;
  }
  for (JsonClass::StageInfo* stage : catalogue->StageInfos())
    if (stage->uniqueKey == key && !stage->completed && catalogue->GetSaveData(stage)) return stage;
  return nullptr;
}

void MainScreen::ContinueButton() {
  if (!IsSettled(*this)) return;
  JsonClass::StageInfo* stage = StageToContinue();
  if (!stage) return;
  if (Gridlo::IsMadePuzzleKey(stage->uniqueKey)) {
    // In no list: straight back to its board.
    PlayEffect(Efx::kForward);
    PlayMadeStage(stage->uniqueKey);
    return;
  }
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  // The list shows the stage's own chapter, which becomes the one in play.
  for (int i = 0; i < catalogue->ChapterCount(); ++i) {
    JsonClass::Chapter& chapter = catalogue->GetChapter(i);
    if (!StageNavigation::HoldsStage(chapter, stage->uniqueKey)) continue;
    // The switch must come before the list opens, because ShowGameListPopup hands over whichever
    // chapter is active.
    if (catalogue->ActiveChapter() != &chapter) {
      catalogue->SetActiveChapter(&chapter);
      StorageController::SetActiveChapterIndex(chapter.index);
      // Redraws the page for the new chapter; with no values it does not open the list itself.
      OnRewind(std::nullopt);
    }
    break;
  }
  PlayEffect(Efx::kForward);
  ShowGameListPopup(stage->uniqueKey);
}

void MainScreen::ShowGameListPopup(const std::string& stageKey) {
  // An open popup blocks the list, so a rewind and a tap together cannot open it twice.
  if (PopupMgr::Instance()->GetOpenPopupCount() != 0) return;
  JsonClass::Chapter* chapter = Gridlo::GridloMgr::Instance()->ActiveChapter();
  if (!chapter) return;
  // Hidden while the list is open; GameListPopupClosed brings it back.
  if (clickToStartButton) clickToStartButton->SetActive(false);
  // The chapter comes first; the stage key follows only when one is to be chosen.
  Values values{std::any(chapter)};
  if (!stageKey.empty()) values.push_back(std::any(stageKey));
  PopupMgr::Instance()->Show(
      PopupId::GameList, nullptr,
      [this](bool cancelled, const MaybeValues& outData) { GameListPopupClosed(cancelled, outData); }, values);
}

void MainScreen::ClickToStartButton() {
  if (!IsSettled(*this)) return;
  // With an effect, the list opens from OnAnimationCompleted once the burst ends; without one, it
  // opens at once.
  if (clickEffect)
    clickEffect->PlayAnimation();
  else
    ShowGameListPopup();
}

void MainScreen::BackButton() {
  if (!IsSettled(*this)) return;
  PlayEffect(Efx::kOpen);
  ShowPage(ScreenId::Exit);
}

void MainScreen::ListButton() {
  PlayEffect(Efx::kOpen);
  PopupMgr::Instance()->Show(
      PopupId::ClearList, nullptr,
      [this](bool cancelled, const MaybeValues& outData) { OnClearListPopupClosed(cancelled, outData); },
      std::nullopt);
}

void MainScreen::GameListPopupClosed(bool cancelled, const MaybeValues& outData) {
  // Done before the cancelled check, since the button must return however the list was closed.
  if (clickToStartButton) clickToStartButton->SetActive(true);
  if (cancelled) return;
  if (ResultString(outData) == PopupResult::kPlay) ShowPage(ScreenId::Play);
}

void MainScreen::OnClearListPopupClosed(bool cancelled, const MaybeValues& outData) {
  if (cancelled) return;
  if (ResultString(outData) == PopupResult::kMove) ScreenMgr::Instance()->RestartScreen(true, std::nullopt, true, 0.25f);
}

}  // namespace Ubo
