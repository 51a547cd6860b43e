// One chapter's card in the gallery: its cover while it is being played, the collage of
// its solutions once it is completed, the locked card before it is reached. Its picture is
// read when the card is set up and let go when the gallery closes.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/gfx/texture.h"
#include "game/catalogue/json_class.h"

namespace eng {
class RawImage;
class Text;
}  // namespace eng

class ClearListItem : public eng::Component {
 public:
  // The chapter and the picture the second page shows for it.
  using ListItemClick = std::function<void(JsonClass::Chapter* chapter, std::shared_ptr<eng::Texture> texture)>;

  // Set in the scene.
  eng::RawImage* bgImage = nullptr;  // also receives the clicks
  eng::Text* nameText = nullptr;     // the chapter's name under the card; may be unset
  std::shared_ptr<eng::Texture> notCompletedTexture;

  void Initialized(JsonClass::Chapter* chapter, ListItemClick listItemClick);
  // Unlocked items show their chapter and react to touches; locked ones do neither.
  void SetUp(bool completed);
  void OnButtonClick();
  // The gallery closed: its pictures are no longer held here (a page still showing one keeps
  // it); SetUp reads them again.
  void ReleasePictures();

  bool IsCompleted() const { return isCompleted; }
  JsonClass::Chapter* GetChapter() const { return chapter; }

 private:
  // The collage for a completed chapter (read once it is), else the cover (read when first shown).
  std::shared_ptr<eng::Texture> ShownTexture();
  std::shared_ptr<eng::Texture> LargeTexture();

  JsonClass::Chapter* chapter = nullptr;
  bool isCompleted = false;
  ListItemClick buttonClickHandler;
  std::shared_ptr<eng::Texture> CoverTexture();

  std::shared_ptr<eng::Texture> completedTexture;  // the cover
  std::shared_ptr<eng::Texture> clearedTexture;    // the collage, once the chapter is done
};
