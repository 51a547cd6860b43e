// Whether a PNG file is whole, without decoding it: every chunk inside the file with its
// checksum right, the header first, some image data, the end marker. A cut file or one with
// bytes changed is found here for the cost of a checksum, where a decoder would need the
// memory of the whole picture.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/result.h"

namespace eng {

// The reason names the first broken chunk, counted from 1.
Status CheckPngChunks(std::span<const std::uint8_t> bytes);

}  // namespace eng
