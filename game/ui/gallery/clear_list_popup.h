// The cleared-picture gallery: a paged list of the chapters reached so far, then the page
// of one chapter with its picture, saving it to the phone's photos and moving play there.
#pragma once

#include <memory>
#include <vector>

#include "game/app/popup.h"
#include "game/ui/gallery/clear_list_item.h"
#include "game/ui/gallery/clear_list_popup_second_page.h"

namespace eng {
class GameObject;
class PagedScroller;
class RectTransform;
}  // namespace eng

class PageIconGroup;

class ClearListPopup : public Popup {
 public:
  // Set in the scene.
  eng::PagedScroller* pageScroller = nullptr;
  eng::RectTransform* contents = nullptr;
  PageIconGroup* pageIconGroup = nullptr;
  eng::GameObject* firstPage = nullptr;
  ClearListPopupSecondPage* clearListPopupSecondPage = nullptr;
  std::vector<ClearListItem*> clearListItems;

  void OnInitialized() override;
  void OnShowing(const MaybeValues& inData) override;
  // The back key: from a chapter's page back to the list, from the list out.
  void Close() override;
  // The close button: out of the gallery from either page.
  void CloseButton();
  // Closed: the cards let go of their pictures.
  void OnDisable() override;

  void OnListItemClick(JsonClass::Chapter* chapter, std::shared_ptr<eng::Texture> texture);
  void OnBackButtonClicked();

  // Whether the second page (one chapter) is shown rather than the list.
  bool ShowsChapter() const;
};
