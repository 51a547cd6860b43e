/*
 * Reads the picture's size up front and wraps its bytes in a closure that decodes them when the
 * texture asks for pixels.
 */
#include "engine/gfx/encoded_texture.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/gfx/image.h"

namespace eng {

Result<std::shared_ptr<Texture>> TextureFromEncoded(std::string name, std::vector<std::uint8_t> bytes,
                                                    FilterMode filter) {
  const Result<ImageInfo> info = ReadImageInfo(bytes);
  if (!info) return info.error();
  // Shared, so copies of the closure hold one copy of the file's bytes.
  auto encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  const int width = info.value().width, height = info.value().height;
  PixelSource decode = [encoded, width, height, name = std::move(name)] {
    Result<Image> image = DecodeImage(*encoded);
    if (image) return std::move(image).value();
    Log::Error(name + ": " + image.error().message + "; it shows transparent");
    // Has the size the texture was created with.
    return Image(width, height);
  };
  return std::make_shared<Texture>(width, height, std::move(decode), filter);
}

}  // namespace eng
