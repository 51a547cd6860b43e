// Pictures from PNG or JPEG files as textures that hold only the file's bytes until they
// are drawn: the header is checked at once, the pixels are decoded for the renderer's
// upload and let go again once it holds its copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/gfx/texture.h"

namespace eng {

// `name` says which picture a later decoding fault is about.
Result<std::shared_ptr<Texture>> TextureFromEncoded(std::string name, std::vector<std::uint8_t> bytes,
                                                    FilterMode filter = FilterMode::Bilinear);

}  // namespace eng
