// Checks the parts of an Ogg Vorbis stream that the decoder trusts blindly: a damaged
// comment header makes it allocate by made-up lengths and free pointers it never set.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/result.h"

namespace eng {

// Whether the stream's comment header is consistent; what is wrong with it otherwise.
Status CheckVorbisCommentHeader(std::span<const std::uint8_t> bytes);

}  // namespace eng
