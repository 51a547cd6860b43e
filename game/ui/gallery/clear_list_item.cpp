/*
 * Shows one chapter as a gallery card and passes a click on with the chapter and a large picture.
 * Initialized binds the chapter and the handler, then SetUp switches between the locked card and
 * the chapter's own picture. The cover and the collage are read on first need and kept until
 * ReleasePictures, while the large picture is fetched for each click.
 */
#include "game/ui/gallery/clear_list_item.h"

#include "engine/core/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/support/localization_mgr.h"

void ClearListItem::Initialized(JsonClass::Chapter* chapter_, ListItemClick listItemClick) {
  chapter = chapter_;
  buttonClickHandler = std::move(listItemClick);
  if (!bgImage) return;
  // Each call adds one more listener to the button, so a card is to be initialized once; a second
  // call would make a single click run the handler twice.
  if (auto* button = bgImage->gameObject().GetComponent<eng::Button>())
    button->onClick().AddListener([this] { OnButtonClick(); });
}

// The flag means unlocked rather than finished: a chapter still being played is set up with true
// as well, and ShownTexture asks the chapter itself whether to use the collage.
void ClearListItem::SetUp(bool completed) {
  isCompleted = completed;
  if (bgImage) {
    bgImage->SetTexture(completed ? ShownTexture() : notCompletedTexture);
    // A later chapter's picture still on its way fills the item when it arrives.
    if (completed && chapter && !bgImage->texture())
      (void)Gridlo::GridloMgr::Instance()->WhenChapterPicturesHere(chapter->index, Lifetime(), [this] {
        // The card may have been locked or given a picture during the wait, so its state is
        // checked again.
        if (isCompleted && bgImage && !bgImage->texture()) bgImage->SetTexture(ShownTexture());
      });
    bgImage->SetRaycastTarget(completed);
    if (auto* button = bgImage->gameObject().GetComponent<eng::Button>()) button->SetInteractable(completed);
  }
  if (nameText) {
    nameText->SetText(completed && chapter ? chapter->name[static_cast<std::size_t>(Utility::GetLanguage())] : "");
    Utility::FontSetting(*nameText);
  }
}

void ClearListItem::OnButtonClick() {
  if (isCompleted && buttonClickHandler) buttonClickHandler(chapter, LargeTexture());
}

void ClearListItem::ReleasePictures() {
  // The widget is handed the locked picture too, as dropping the two members alone would leave it
  // holding the old one.
  if (bgImage) bgImage->SetTexture(notCompletedTexture);
  completedTexture.reset();
  clearedTexture.reset();
}

std::shared_ptr<eng::Texture> ClearListItem::CoverTexture() {
  if (!completedTexture && chapter) completedTexture = Gridlo::GridloMgr::Instance()->GetSmallBGTexture(chapter->index);
  return completedTexture;
}

std::shared_ptr<eng::Texture> ClearListItem::ShownTexture() {
  if (!chapter || !chapter->IsCompleted()) return CoverTexture();
  // A collage that could not be had leaves the member null, so the cover stands in and the next
  // call tries again.
  if (!clearedTexture) clearedTexture = Gridlo::GridloMgr::Instance()->GetClearedBGTexture(chapter->index);
  return clearedTexture ? clearedTexture : CoverTexture();
}

std::shared_ptr<eng::Texture> ClearListItem::LargeTexture() {
  if (!chapter || !chapter->IsCompleted()) return CoverTexture();
  // The picture that would be saved, read when asked for: it is large.
  std::shared_ptr<eng::Texture> large = Gridlo::GridloMgr::Instance()->GetDownloadBGTexture(chapter->index);
  return large ? large : ShownTexture();
}
