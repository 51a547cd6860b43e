/*
 * Draws a running advert from its schedule, frame by frame. LateUpdate shows or hides the cover,
 * then sets the ring, the countdown and the chapter from the schedule's times, so this class keeps
 * no clock of its own. The index in shownChapter stops ShowChapter from loading the same chapter
 * again each frame; -1 means none is shown.
 */
#include "game/ui/house_advert.h"

#include <cmath>
#include <string>

#include "game/catalogue/gridlo_mgr.h"
#include "game/support/localization_mgr.h"

#include "engine/widgets/raw_image.h"

int HouseAdvert::ChapterAt(float seconds, int chapterCount) {
  if (chapterCount <= 0) return -1;
  // The chapters come round again: with 3 of them, 5 seconds give floor(5 / 1.5) = 3, and 3 % 3 =
  // 0 is the first.
  return static_cast<int>(std::floor(std::max(seconds, 0.0f) / CHAPTER_SECONDS)) % chapterCount;
}

void HouseAdvert::Start() {
  if (cover) cover->SetActive(false);
}

void HouseAdvert::LateUpdate() {
  const bool showing = schedule && schedule->IsShowing();
  if (cover && cover->activeSelf() != showing) cover->SetActive(showing);
  if (!showing) {
    // The cover is read again when the advert next shows.
    if (shownChapter >= 0 && chapterPicture) chapterPicture->SetTexture(nullptr);
    shownChapter = -1;
    return;
  }
  const float length = schedule->plan().seconds;
  const float remaining = schedule->RemainingSeconds();
  if (countdownRing) countdownRing->SetFillAmount(length > 0.0f ? remaining / length : 0.0f);
  // Rounded up, so 2.1 seconds read as 3 and 0 appears only when the time is up.
  if (countdownText) countdownText->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
  ShowChapter(ChapterAt(schedule->ShownSeconds(), Gridlo::GridloMgr::Instance()->ChapterCount()));
}

void HouseAdvert::ShowChapter(int index) {
  if (index == shownChapter || index < 0) return;
  shownChapter = index;
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const JsonClass::Chapter& chapter = catalogue->GetChapter(index);
  const auto language = static_cast<std::size_t>(Utility::GetLanguage());
  if (chapterPicture) {
    chapterPicture->SetTexture(catalogue->GetSmallBGTexture(index));
    if (!chapterPicture->texture())
      (void)catalogue->WhenChapterPicturesHere(index, Lifetime(), [this, index] {
        // The picture may arrive after the advert has moved on or ended; the index then differs
        // and the late cover is ignored.
        if (shownChapter == index && chapterPicture)
          chapterPicture->SetTexture(Gridlo::GridloMgr::Instance()->GetSmallBGTexture(index));
      });
  }
  for (auto [text, value] : {std::pair{chapterNameText, &chapter.name}, std::pair{chapterInfoText, &chapter.info}}) {
    if (!text) continue;
    Utility::FontSetting(*text);
    text->SetText((*value)[language]);
  }
}

void HouseAdvert::SkipButton() {
  if (schedule) schedule->Skip();
}
