// Saves a completed chapter's full-size picture to the phone's photos, one save at a
// time, and tells the player how it went in their own language. Used by the gallery's
// chapter page and by the chapter's own moment when it is completed.
#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "game/catalogue/json_class.h"

namespace eng {
class PhotoGallery;
}

class ChapterPictureSaver {
 public:
  static constexpr const char* BG_PATH_IN_RESOURCES_FOLDER = "DownloadBGImages";
  static constexpr const char* ALBUM_NAME = "Vantorel";

  std::shared_ptr<eng::PhotoGallery> photoGallery;

  // Starts saving the chapter's picture; the answer is dropped once `owner` has gone.
  // While a save is under way nothing happens, not even a sound.
  void Save(const JsonClass::Chapter& chapter, eng::LifetimeToken owner);
  // From a save request until its outcome is known.
  bool Busy() const { return busy; }

 private:
  void Finish(const std::string& error);

  bool busy = false;
};
