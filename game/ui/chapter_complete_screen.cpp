#include "game/ui/chapter_complete_screen.h"

#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/raw_image.h"
#include "game/app/popup_mgr.h"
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

void ChapterCompleteScreen::OnRewind(const MaybeValues& /*objects*/) {
  fadeButtonEffect->SetActive(false);
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const JsonClass::Chapter* chapter = catalogue->ActiveChapter();
  if (chapter) {
    completeImage->SetTexture(catalogue->GetSmallBGTexture(chapter->index));
    const auto language = static_cast<std::size_t>(Utility::GetLanguage());
    nameText->SetText(chapter->name[language]);
    infoText->SetText(chapter->info[language]);
  }
  fadeSequence.Rewind();
  fadeSequence.Play();
  SoundMgr::Instance()->PlayEfx(Efx::kPictureGet);
}

void ChapterCompleteScreen::NextButton() {
  SoundMgr::Instance()->PlayEfx(Efx::kForward);
  if (!StorageController::IsPlayedHowTo()) {
    Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
    if (auto* list = dynamic_cast<GameListPopup*>(PopupMgr::Instance()->GetPopupById(PopupId::GameList)))
      list->HowToSetUp();
    // The how-to stage opens the first chapter, whose list then reveals its picture.
    if (!catalogue->StageInfos().empty()) catalogue->SetActiveStageInfo(catalogue->StageInfos().front());
    if (catalogue->ChapterCount() > 0) catalogue->SetActiveChapter(&catalogue->GetChapter(0));
    ShowPage(ScreenId::Play);
    return;
  }
  ShowPage(ScreenId::Main, Values{std::any(false)});
}

}  // namespace Ubo
