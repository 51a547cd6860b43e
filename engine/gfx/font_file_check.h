// The font library reads font files without bounds checks and stops the program on some
// damage, so every face is checked here before it is handed over: the collection header,
// each face's table directory and every table in the file, and inside the tables every
// offset and count the library follows (character maps, glyph locations and outlines,
// metrics, names, kerning, the CFF indexes and dictionaries).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/result.h"

namespace eng {

// How many faces the file claims (1 for a single font), once its header and the offset of
// every face lie inside the file.
Result<int> CheckFontCollection(std::span<const std::uint8_t> bytes);

// The quick part of CheckFontFace, done when a font is registered: the face exists, its
// table directory and every table lie inside the file, and its names can be read.
Status CheckFontDirectory(std::span<const std::uint8_t> bytes, int faceIndex);

// Whether one face can be read safely; the reason otherwise ("face 2: the cmap table ...").
// Done when the face is first used.
Status CheckFontFace(std::span<const std::uint8_t> bytes, int faceIndex);

}  // namespace eng
