// GridloMgr's chapter pictures: resources read afresh on each call.
#include "engine/core/log.h"
#include "engine/gfx/encoded_texture.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/platform/resources.h"
#include "game/catalogue/gridlo_mgr.h"

namespace Gridlo {
namespace {

// Joins folder and decimal index, so SMALL_BG_PATH with index 3 reads "SmallBGImages/3", with no
// file extension. A failed read and a failed decode are told apart in the log only: both give
// null, so callers must test the pointer.
std::shared_ptr<eng::Texture> LoadChapterPicture(const char* folder, int index) {
  const std::string path = std::string(folder) + "/" + std::to_string(index);
  auto bytes = eng::Resources::Shared().ReadBytes(path);
  if (!bytes) {
    eng::Log::Warning("The chapter picture " + path + " is missing: " + bytes.error().message);
    return nullptr;
  }
  // The encoded bytes are moved into the call, so `bytes` must not be read after this line; the
  // path serves again in the warning below.
  auto texture = eng::TextureFromEncoded(path, std::move(bytes).value(), eng::FilterMode::Bilinear);
  if (!texture) {
    eng::Log::Warning("The chapter picture " + path + " cannot be read: " + texture.error().message);
    return nullptr;
  }
  return std::move(texture).value();
}

}  // namespace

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
