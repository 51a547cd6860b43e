// Hand-drawn pictures as text: palette lines "R = #d8433b", then rows of palette letters,
// top row first, with "." for an empty cell. Lines starting with "#" are comments.
#pragma once

#include <string>

#include "tools/content_builder/image.h"

namespace content {

// `origin` names the file in error messages.
Image ParseTextGrid(const std::string& text, const std::string& origin);
Image LoadTextGrid(const std::string& path);

// "#rrggbb" or "#rrggbbaa"; throws ContentError naming `origin`.
Rgba ParseHexColor(const std::string& text, const std::string& origin);

}  // namespace content
