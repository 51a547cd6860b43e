// GridloMgr's chapter pictures: resources read afresh on each call, once they are here.
#include "engine/core/log.h"
#include "engine/gfx/encoded_texture.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/platform/later_files.h"
#include "engine/platform/resources.h"
#include "game/catalogue/gridlo_mgr.h"

namespace Gridlo {
namespace {

// Builds a resource path such as folder/3; the same string serves the later-files queries and the
// resource read, so both mean the same picture.
std::string PicturePath(const char* folder, int index) { return std::string(folder) + "/" + std::to_string(index); }

// Returns null in three cases: the picture has not arrived, is missing, or cannot be decoded. Only
// the last two log a warning, as waiting is normal, so callers cannot tell them apart by the
// result.
std::shared_ptr<eng::Texture> LoadChapterPicture(const char* folder, int index) {
  const std::string path = PicturePath(folder, index);
  // Not here yet: the player waits for it, and the page shows that.
  if (eng::LaterFiles::Shared().Ask(path, eng::LaterNeed::Now) != eng::LaterState::Here) return nullptr;
  auto bytes = eng::Resources::Shared().ReadBytes(path);
  if (!bytes) {
    eng::Log::Warning("The chapter picture " + path + " is missing: " + bytes.error().message);
    return nullptr;
  }
  auto texture = eng::TextureFromEncoded(path, std::move(bytes).value(), eng::FilterMode::Bilinear);
  if (!texture) {
    eng::Log::Warning("The chapter picture " + path + " cannot be read: " + texture.error().message);
    return nullptr;
  }
  return std::move(texture).value();
}

}  // namespace

// Returns true if `shown` was registered to run on arrival. False means the pictures are already
// here and `shown` will not be called, so the caller has to show them itself.
bool GridloMgr::WhenChapterPicturesHere(int index, eng::LifetimeToken owner, std::function<void()> shown) const {
  // A chapter's pictures come together.
  const std::string path = PicturePath(SMALL_BG_PATH, index);
  // Only the small picture is asked about; its state stands for the chapter's others.
  if (eng::LaterFiles::Shared().State(path) == eng::LaterState::Here) return false;
  eng::LaterFiles::Shared().WhenHere(path, std::move(owner), std::move(shown));
  return true;
}

// Asks ahead of need and drops the answer, since nothing is shown yet; naming the small picture is
// enough for the set.
void GridloMgr::FetchChapterPictures(int index) const {
  (void)eng::LaterFiles::Shared().Ask(PicturePath(SMALL_BG_PATH, index), eng::LaterNeed::Ahead);
}

// May be null, as may the two getters below; WhenChapterPicturesHere tells when it is worth asking
// again.
std::shared_ptr<eng::Texture> GridloMgr::GetSmallBGTexture(int index) const {
  return LoadChapterPicture(SMALL_BG_PATH, index);
}

std::shared_ptr<eng::Texture> GridloMgr::GetClearedBGTexture(int index) const {
  return LoadChapterPicture(CLEARED_BG_PATH, index);
}

std::shared_ptr<eng::Texture> GridloMgr::GetDownloadBGTexture(int index) const {
  return LoadChapterPicture(DOWNLOAD_BG_PATH, index);
}

}  // namespace Gridlo
