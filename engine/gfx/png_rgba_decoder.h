// A lean decoder for the PNG files the content builder writes (8-bit RGBA, not
// interlaced): the inflated rows are unfiltered in place, so decoding a picture needs one
// buffer of its size where a general decoder needs two. The game's largest pictures are
// decoded while the renderer holds its copies of the others, so this sets the program's
// peak memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/result.h"
#include "engine/gfx/image.h"

namespace eng {

// Nothing when the file is not an 8-bit RGBA PNG without interlacing (the general decoder
// takes it then); an error when it is one but its data is damaged.
std::optional<Result<Image>> DecodeRgbaPng(std::span<const std::uint8_t> bytes);

}  // namespace eng
