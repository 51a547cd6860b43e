/*
 * Switches a popup between a paged list of chapter cards and the page of a single chapter.
 * OnInitialized wires the scroller, its dots and the cards; OnShowing brings the list back to the
 * front and refreshes the state of the cards. A clicked card passes its chapter and texture to
 * OnListItemClick, which swaps the two pages, and OnBackButtonClicked swaps them back. Which page
 * is open is read from the second page's active flag, so no separate field has to be kept in step.
 */
#include "game/ui/gallery/clear_list_popup.h"

#include "engine/core/game_object.h"
#include "engine/widgets/paged_scroller.h"
#include "game/app/popup_mgr.h"
#include "game/app/popup_results.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/sound/sound_mgr.h"
#include "game/ui/page_icon_group.h"

namespace {

void PlayEfx(Effect effect) {
  PlayEffect(effect);
}

}  // namespace

void ClearListPopup::OnInitialized() {
  if (pageScroller && contents) {
    pageScroller->SetUp(*contents, 0);
    // As many dots as the list has pages.
    if (pageIconGroup) pageIconGroup->SetUp(pageScroller->pageCount());
    pageScroller->onRelease().AddListener([this](int page) {
      if (pageIconGroup) pageIconGroup->SetPage(page);
    });
  }
  Gridlo::GridloMgr* catalogue = Gridlo::GridloMgr::Instance();
  const int chapters = catalogue->ChapterCount();
  for (std::size_t i = 0; i < clearListItems.size(); ++i) {
    const int index = static_cast<int>(i);
    // Cards without a chapter are hidden: with 10 cards and 7 chapters, cards 7 to 9 go, and
    // GetChapter is not asked for an index past the end.
    if (index >= chapters) {
      clearListItems[i]->gameObject().SetActive(false);
      continue;
    }
    clearListItems[i]->Initialized(&catalogue->GetChapter(index),
                                   [this](JsonClass::Chapter* chapter, std::shared_ptr<eng::Texture> texture) {
                                     OnListItemClick(chapter, std::move(texture));
                                   });
  }
  if (clearListPopupSecondPage) {
    clearListPopupSecondPage->Initialize();
    // The second page does not know its popup; its move button reaches this callback, which hides
    // the popup with the kMove result.
    clearListPopupSecondPage->onMoved = [this] { PopupMgr::Instance()->Hide(ID(), false, Result(PopupResult::kMove)); };
  }
}

void ClearListPopup::OnShowing(const MaybeValues&) {
  if (firstPage) firstPage->SetActive(true);
  if (clearListPopupSecondPage) clearListPopupSecondPage->gameObject().SetActive(false);
  const int toPlay = Gridlo::GridloMgr::Instance()->GetChapterIndexToPlay();
  // The chapter to play counts as reached too: with toPlay 2, cards 0, 1 and 2 get true and card 3
  // gets false.
  for (std::size_t i = 0; i < clearListItems.size(); ++i) clearListItems[i]->SetUp(toPlay >= static_cast<int>(i));
  if (pageScroller && pageIconGroup) pageIconGroup->SetPage(pageScroller->currentPage());
}

void ClearListPopup::OnDisable() {
  for (ClearListItem* item : clearListItems) item->ReleasePictures();
}

void ClearListPopup::OnListItemClick(JsonClass::Chapter* chapter, std::shared_ptr<eng::Texture> texture) {
  PlayEfx(Efx::kOpen);
  if (firstPage) firstPage->SetActive(false);
  if (!clearListPopupSecondPage) return;
  clearListPopupSecondPage->gameObject().SetActive(true);
  clearListPopupSecondPage->SetUp(chapter, std::move(texture));
}

void ClearListPopup::OnBackButtonClicked() {
  PlayEfx(Efx::kBack);
  if (firstPage) firstPage->SetActive(true);
  if (clearListPopupSecondPage) clearListPopupSecondPage->gameObject().SetActive(false);
}

void ClearListPopup::Close() {
  // The back key goes back one level: from a chapter's page to the list of chapters.
  if (ShowsChapter()) {
    OnBackButtonClicked();
    return;
  }
  CloseButton();
}

void ClearListPopup::CloseButton() {
  PlayEfx(Efx::kBack);
  Popup::Close();
}

bool ClearListPopup::ShowsChapter() const {
  return clearListPopupSecondPage && clearListPopupSecondPage->gameObject().activeSelf();
}
