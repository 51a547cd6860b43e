/*
 * Presents either a chapter just completed or the chapter to play, told apart by whether a
 * `ChapterDone` value came with the showing. `doneChapter` holds that choice between calls, and
 * the save and next buttons go by it. A single fade sequence, built at initialization, is replayed
 * for each showing.
 */
#include "game/ui/chapter_complete_screen.h"

#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/raw_image.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/support/expansion_method.h"
#include "game/support/localization_mgr.h"
#include "game/ui/game_list_popup.h"
#include "game/ui/group_fade.h"
#include "game/ui/page_flow.h"

namespace Ubo {

void ChapterCompleteScreen::OnInitialized() {
  Utility::FontSetting(*nameText);
  Utility::FontSetting(*infoText);
  // Without auto-kill the sequence outlives its end, so each showing can rewind and play it again.
  // The box and the picture fade in together, the rest one after another.
  fadeSequence = eng::Tweens::NewSequence()
                     .Append(eng::Tweens::FadeTo(*nameText, 1.0f, 1.0f))
                     .Append(eng::Tweens::FadeTo(*boxImage, 1.0f, 1.0f))
                     .Join(eng::Tweens::FadeTo(*completeImage, 1.0f, 1.0f))
                     .Append(eng::Tweens::FadeTo(*infoText, 1.0f, 1.0f))
                     .AppendCallback([this] { fadeButtonEffect->SetActive(true); })
                     .Append(FadeGroup(*buttonImage, 1.0f, 1.0f))
                     .SetAutoKill(false)
                     .SetTarget(Lifetime())
                     .Pause();
}

void ChapterCompleteScreen::OnRewind(const MaybeValues& objects) {
  // Switched on by a callback in the sequence and not by a tween, so it is switched off here by
  // hand before the replay.
  fadeButtonEffect->SetActive(false);
  // The pointer form of `any_cast` gives null for a value of another type, which then counts as no
  // value instead of throwing.
  const ChapterDone* done = objects && !objects->empty() ? std::any_cast<ChapterDone>(&objects->front()) : nullptr;
  doneChapter = done ? done->index : -1;
  if (doneTitle) doneTitle->SetActive(done != nullptr);
  if (saveButton) saveButton->SetActive(done != nullptr);
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  // An index outside the catalogue falls back to the active chapter, which may itself be null; the
  // texts and picture are then left as they were.
  const JsonClass::Chapter* chapter =
      done && done->index >= 0 && done->index < catalogue->ChapterCount() ? &catalogue->GetChapter(done->index)
                                                                          : catalogue->ActiveChapter();
  if (chapter) {
    ShowPicture(chapter->index, done != nullptr);
    const auto language = static_cast<std::size_t>(Utility::GetLanguage());
    nameText->SetText(chapter->name[language]);
    infoText->SetText(done ? LocalizationMgr::Instance()->GetLocalizedData("chapter_done_info").value_or("")
                           : chapter->info[language]);
  }
  fadeSequence.Rewind();
  fadeSequence.Play();
  PlayEffect(Efx::kPictureGet);
}

void ChapterCompleteScreen::ShowPicture(int chapter, bool done) {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  completeImage->SetTexture(done ? catalogue->GetClearedBGTexture(chapter) : catalogue->GetSmallBGTexture(chapter));
  // A picture that is not there yet is asked for again once the chapter's pictures arrive. The
  // callback tests the texture a second time, because another showing may have filled it in the
  // meantime.
  if (!completeImage->texture())
    (void)catalogue->WhenChapterPicturesHere(chapter, Lifetime(), [this, chapter, done] {
      if (!completeImage->texture()) ShowPicture(chapter, done);
    });
}

void ChapterCompleteScreen::SaveButton() {
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  // While the page presents a chapter to play, `doneChapter` is -1 and nothing is saved.
  if (doneChapter < 0 || doneChapter >= catalogue->ChapterCount()) return;
  saver.Save(catalogue->GetChapter(doneChapter), Lifetime());
}

void ChapterCompleteScreen::NextButton() {
  if (!IsSettled(*this)) return;
  PlayEffect(Efx::kForward);
  if (doneChapter >= 0) {
    // From the chapter's moment on to what comes next.
    doneChapter = -1;
    Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
    bool allComplete = true;
    for (int i = 0; i < catalogue->ChapterCount(); ++i) allComplete = allComplete && catalogue->GetChapter(i).IsCompleted();
    // The restart passes no values, so `OnRewind` finds no `ChapterDone` and presents the active
    // chapter.
    if (allComplete) ShowPage(ScreenId::AllClear);
    else ScreenMgr::Instance()->RestartScreen(true, std::nullopt, true, PAGE_FADE_SECONDS);
    return;
  }
  // On the first run the active stage and chapter are both set before the play page is shown.
  if (!StorageController::IsTutorialDone()) {
    Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
    if (auto* list = dynamic_cast<GameListPopup*>(PopupMgr::Instance()->GetPopupById(PopupId::GameList)))
      list->HowToSetUp();
    // The how-to stage opens the first chapter, whose list then reveals its picture.
    if (!catalogue->StageInfos().empty()) catalogue->SetActiveStageInfo(catalogue->StageInfos().front());
    if (catalogue->ChapterCount() > 0) catalogue->SetActiveChapter(&catalogue->GetChapter(0));
    ShowPage(ScreenId::Play);
    return;
  }
  // This false stands where the complete page passes true to have the stage list open.
  ShowPage(ScreenId::Main, Values{std::any(false)});
}

}  // namespace Ubo
