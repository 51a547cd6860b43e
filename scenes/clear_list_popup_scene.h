// The cleared-picture gallery popup and the photo gallery it saves into.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/services/photo_gallery.h"
#include "game/app/popup.h"

namespace scenes {

// Chapters per page of the gallery's list: two rows of two.
inline constexpr int kGalleryItemsPerPage = 4;

Popup* BuildClearListPopup(eng::GameObject& layer, int chapterCount);

// The photo gallery of this run, made by the game's set-up (`--pictures-dir` or the
// user's pictures folder); none in tests that build the scene alone.
void SetPhotoGallery(std::shared_ptr<eng::PhotoGallery> gallery);
std::shared_ptr<eng::PhotoGallery> RunPhotoGallery();

}  // namespace scenes
