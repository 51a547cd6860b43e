// The chapter pictures of the catalogue manager, read from the resources on every call.
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/platform/resources.h"
#include "game/catalogue/gridlo_mgr.h"

namespace Gridlo {

std::shared_ptr<eng::Texture> GridloMgr::GetSmallBGTexture(int index) const {
  const std::string path = "SmallBGImages/" + std::to_string(index);
  auto bytes = eng::Resources::Shared().ReadBytes(path);
  if (!bytes) {
    eng::Log::Warning("No chapter picture " + path + ": " + bytes.error().message);
    return nullptr;
  }
  std::string error;
  auto image = eng::DecodeImage(bytes.value(), &error);
  if (!image) {
    eng::Log::Warning("Chapter picture " + path + " cannot be read: " + error);
    return nullptr;
  }
  return std::make_shared<eng::Texture>(std::move(*image));
}

}  // namespace Gridlo
