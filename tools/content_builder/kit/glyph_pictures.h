// Glyphs of a font drawn into pictures as white coverage, for icons and the few
// words the builder writes into its art (chapter numbers).
#pragma once

#include <string>

#include "engine/gfx/font.h"
#include "engine/gfx/image.h"

namespace content::kit {

// Draws the glyph with its pen at (penX, baseline) of `image`, y up; gives its advance.
float DrawGlyph(eng::Font& font, int glyph, int pixelSize, eng::Image& image, float penX, float baseline);

// One line of text, tight to its ink horizontally and from descent to ascent vertically.
eng::Image RenderLine(eng::Font& font, const std::string& text, int pixelSize);

// DejaVu Sans Bold from Debian's fonts-dejavu-core: the face of the numbers in the art.
inline constexpr const char* kArtFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace content::kit
