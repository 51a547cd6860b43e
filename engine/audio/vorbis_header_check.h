// Checks the parts of an Ogg Vorbis stream that the decoder trusts blindly: a damaged
// comment header makes it allocate by made-up lengths and free pointers it never set.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

// Nothing when the stream's comment header is consistent, else what is wrong with it.
std::optional<std::string> CheckVorbisCommentHeader(std::span<const std::uint8_t> bytes);

}  // namespace eng
