// Hand-drawn pictures as text: palette lines "R = #d8433b", then rows of palette letters,
// top row first, with "." for an empty cell. Lines starting with "#" are comments.
#pragma once

#include <string>

#include "tools/content_builder/image.h"

namespace content {

// `origin` names the file in error messages.
Image ParseTextGrid(const std::string& text, const std::string& origin);
Image LoadTextGrid(const std::string& path);

// The picture as a grid ParseTextGrid reads back: its colours named A, B, C... in the order
// they first appear, each cell 0 or 255 opaque (a stage picture's cells are one or the
// other). Throws ContentError when it holds more colours than there are letters.
std::string FormatTextGrid(const Image& picture);

// "#rrggbb" or "#rrggbbaa"; throws ContentError naming `origin`.
Rgba ParseHexColor(const std::string& text, const std::string& origin);

}  // namespace content
