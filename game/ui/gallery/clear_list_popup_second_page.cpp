/*
 * Fills the page of one chapter from a chapter pointer and a texture, and carries out its two
 * buttons. SetUp has to come first, because it stores the chapter that both buttons work on; while
 * that is null they do nothing. The picture's size is worked out from the texture held by bgImage,
 * so the texture is set before the fitting.
 */
#include "game/ui/gallery/clear_list_popup_second_page.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"

namespace {

void PlayEfx(Effect effect) {
  PlayEffect(effect);
}

}  // namespace

void ClearListPopupSecondPage::Initialize() {
  if (nameText) Utility::FontSetting(*nameText);
  if (infoText) Utility::FontSetting(*infoText);
}

void ClearListPopupSecondPage::OnDisable() {
  if (bgImage) bgImage->SetTexture(nullptr);
}

void ClearListPopupSecondPage::SetUp(JsonClass::Chapter* chapter_, std::shared_ptr<eng::Texture> bgTexture) {
  chapter = chapter_;
  const auto language = static_cast<std::size_t>(Utility::GetLanguage());
  if (nameText && chapter) nameText->SetText(chapter->name[language]);
  if (infoText && chapter) infoText->SetText(chapter->info[language]);
  if (bgImage) bgImage->SetTexture(std::move(bgTexture));
  FitPicture();
  if (downButton) downButton->SetInteractable(SaveEnabled());
}

bool ClearListPopupSecondPage::SaveEnabled() const { return chapter && chapter->IsCompleted(); }

void ClearListPopupSecondPage::FitPicture() {
  if (!bgImage || !pictureFrame) return;
  const eng::Vec2 box = pictureFrame->size();
  const auto& texture = bgImage->texture();
  // Without a texture of real size the image fills the frame, and the divisions below never meet a
  // zero.
  if (!texture || texture->Width() == 0 || texture->Height() == 0) {
    bgImage->transform().SetSize(box);
    return;
  }
  // The smaller ratio keeps the whole picture inside: a 200 by 100 texture in a 400 by 400 frame
  // gives min(2, 4) = 2 and is shown at 400 by 200.
  const float scale = std::min(box.x / static_cast<float>(texture->Width()), box.y / static_cast<float>(texture->Height()));
  bgImage->transform().SetSize({static_cast<float>(texture->Width()) * scale, static_cast<float>(texture->Height()) * scale});
}

void ClearListPopupSecondPage::MoveButton() {
  if (!chapter) return;
  PlayEfx(Efx::kForward);
  // Both the catalogue and the stored index are set before onMoved, so whatever the callback
  // starts already finds the new chapter.
  Gridlo::GridloMgr::Instance()->SetActiveChapter(chapter);
  StorageController::SetActiveChapterIndex(chapter->index);
  if (onMoved) onMoved();
}

void ClearListPopupSecondPage::DownButton() {
  if (!SaveEnabled()) return;
  saver.photoGallery = photoGallery;
  saver.Save(*chapter, Lifetime());
}
