/*
 * Reads a chapter's picture from the resources, hands its bytes to the photo gallery and tells the
 * player the outcome in a toast. The busy flag joins the steps: Save sets it, and it is cleared by
 * a failed read, an absent gallery, a denied permission or Finish, so another save can start only
 * after one of these.
 */
#include "game/ui/gallery/chapter_picture_saver.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/services/photo_gallery.h"
#include "engine/widgets/toast.h"
#include "game/sound/sound_mgr.h"
#include "game/support/localization_mgr.h"

namespace {

void PlayEfx(Effect effect) {
  PlayEffect(effect);
}

// The game's text for a key; the English words when the text is missing.
std::string Say(const std::string& key, const std::string& english) {
  // Only an absent entry falls back to English; a translation that is empty is shown as it is.
  std::optional<std::string> text = LocalizationMgr::Instance()->GetLocalizedData(key);
  return text ? *text : english;
}

void ToastSaveFailure(const std::string& reason) {
  eng::Toast::Show(Say("gallery_save_failed", "The picture could not be saved") + ": " + reason);
}

}  // namespace

void ChapterPictureSaver::Save(const JsonClass::Chapter& chapter, eng::LifetimeToken owner) {
  if (busy) return;
  busy = true;
  const std::string path = std::string(BG_PATH_IN_RESOURCES_FOLDER) + "/" + std::to_string(chapter.index);
  auto png = eng::Resources::Shared().ReadBytes(path);
  if (!png || !photoGallery) {
    // A failed read takes precedence over an absent gallery. The log gets the technical reason,
    // while the toast below gets a translated one.
    const std::string reason = !png ? png.error().message : "the phone's photos cannot be reached";
    eng::Log::Warning("The picture " + path + " cannot be saved: " + reason);
    ToastSaveFailure(!png ? Say("gallery_reason_missing", "the picture is missing from the game's files")
                          : Say("gallery_reason_unreachable", "the phone's photos cannot be reached"));
    busy = false;
    PlayEfx(Efx::kButton);
    return;
  }
  // The bytes are moved out, so png must not be read after this call. The callback uses this saver
  // whenever the owner is alive, so the owner must not outlive the saver.
  const eng::GalleryPermission permission = photoGallery->SaveImageToGallery(
      std::move(png.value()), ALBUM_NAME, chapter.name[0], [this, owner](const std::string& error) {
        if (eng::IsAlive(owner)) Finish(error);
      });
  // Only a denial is settled here; for other answers the outcome is left to the callback and
  // Finish.
  if (permission == eng::GalleryPermission::Denied) {
    eng::Toast::Show(Say("gallery_permission", "Please set the Enable Storage Permissions in Settings."));
    busy = false;
  }
  PlayEfx(Efx::kButton);
}

void ChapterPictureSaver::Finish(const std::string& error) {
  if (error.empty()) {
    eng::Toast::Show(Say("gallery_saved", "Download success"));
  } else {
    // The service's words (a path, the system's reason) go to the log; the player reads
    // them in their own language.
    eng::Log::Warning(error);
    ToastSaveFailure(Say("gallery_reason_write", "there is no room for it, or the photos cannot be written"));
  }
  busy = false;
}
