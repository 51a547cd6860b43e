// The gallery's page of one chapter: its picture, name and description; saving the
// picture to the phone's photos (completed chapters only) and moving play to the chapter.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/gfx/texture.h"
#include "game/catalogue/json_class.h"
#include "game/ui/gallery/chapter_picture_saver.h"

namespace eng {
class Button;
class PhotoGallery;
class RawImage;
class RectTransform;
class Text;
}  // namespace eng

class ClearListPopupSecondPage : public eng::Component {
 public:
  static constexpr const char* BG_PATH_IN_RESOURCES_FOLDER = ChapterPictureSaver::BG_PATH_IN_RESOURCES_FOLDER;
  static constexpr const char* ALBUM_NAME = ChapterPictureSaver::ALBUM_NAME;

  // Set in the scene.
  eng::Text* nameText = nullptr;
  eng::Text* infoText = nullptr;
  eng::RawImage* bgImage = nullptr;
  eng::Button* downButton = nullptr;
  // The largest the picture may be shown; it is fitted inside, keeping its shape.
  eng::RectTransform* pictureFrame = nullptr;
  std::shared_ptr<eng::PhotoGallery> photoGallery;
  // Where a move goes: the popup closes with "move".
  std::function<void()> onMoved;

  void Initialize();
  void SetUp(JsonClass::Chapter* chapter, std::shared_ptr<eng::Texture> bgTexture);
  // Back to the list or the gallery closed: the picture is let go.
  void OnDisable() override;
  void DownButton();
  void MoveButton();

  JsonClass::Chapter* GetChapter() const { return chapter; }
  bool DownloadProcessing() const { return saver.Busy(); }
  bool SaveEnabled() const;

 private:
  void FitPicture();

  JsonClass::Chapter* chapter = nullptr;
  ChapterPictureSaver saver;
};
