#include "game/ui/gallery/clear_list_popup_second_page.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/platform/resources.h"
#include "engine/services/photo_gallery.h"
#include "engine/widgets/button.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toast.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"

namespace {

void PlayEfx(Effect effect) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(effect);
}

// The game's text for a key; the English words when the text is missing.
std::string Say(const std::string& key, const std::string& english) {
  std::optional<std::string> text = LocalizationMgr::Instance()->GetLocalizedData(key);
  return text ? *text : english;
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
  if (!texture || texture->Width() == 0 || texture->Height() == 0) {
    bgImage->transform().SetSize(box);
    return;
  }
  const float scale = std::min(box.x / static_cast<float>(texture->Width()), box.y / static_cast<float>(texture->Height()));
  bgImage->transform().SetSize({static_cast<float>(texture->Width()) * scale, static_cast<float>(texture->Height()) * scale});
}

void ClearListPopupSecondPage::MoveButton() {
  if (!chapter) return;
  PlayEfx(Efx::kForward);
  Gridlo::GridloMgr::Instance()->SetActiveChapter(chapter);
  StorageController::SetActiveChapterIndex(chapter->index);
  if (onMoved) onMoved();
}

void ClearListPopupSecondPage::DownButton() {
  if (downloadProcessing || !SaveEnabled()) return;
  downloadProcessing = true;
  const std::string path = std::string(BG_PATH_IN_RESOURCES_FOLDER) + "/" + std::to_string(chapter->index);
  auto png = eng::Resources::Shared().ReadBytes(path);
  if (!png || !photoGallery) {
    const std::string reason = !png ? png.error().message : "the phone's photos cannot be reached";
    eng::Log::Warning("The picture " + path + " cannot be saved: " + reason);
    eng::Toast::Show(Say("gallery_save_failed", "The picture could not be saved") + ": " + reason);
    downloadProcessing = false;
    PlayEfx(Efx::kButton);
    return;
  }
  const eng::LifetimeToken alive = Lifetime();
  const eng::GalleryPermission permission = photoGallery->SaveImageToGallery(
      std::move(png.value()), ALBUM_NAME, chapter->name[0], [this, alive](const std::string& error) {
        if (eng::IsAlive(alive)) FinishSave(error);
      });
  if (permission == eng::GalleryPermission::Denied) {
    eng::Toast::Show(Say("gallery_permission", "Please set the Enable Storage Permissions in Settings."));
    downloadProcessing = false;
  }
  PlayEfx(Efx::kButton);
}

void ClearListPopupSecondPage::FinishSave(const std::string& error) {
  if (error.empty()) {
    eng::Toast::Show(Say("gallery_saved", "Download success"));
  } else {
    eng::Log::Warning(error);
    eng::Toast::Show(error);
  }
  downloadProcessing = false;
}
