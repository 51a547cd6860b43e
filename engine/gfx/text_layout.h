// Text layout: a UTF-8 string in a box becomes positioned glyph quads. Lines
// break at line feeds and, with wrapping on, at spaces and between Japanese or
// Chinese characters (or inside a word too long for the box).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/rect.h"
#include "engine/core/vec.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text_alignment.h"

namespace eng {

struct TextSettings {
  int pixelSize = 14;
  Rect box;                       // screen pixels, bottom-left origin
  TextAlignment alignment = TextAlignment::UpperLeft;
  float lineSpacing = 1.0f;       // multiple of the font's line height
  bool wrap = true;               // a box without width never wraps
};

struct GlyphQuad {
  Rect screen;
  Rect uv;
  const Texture* page = nullptr;  // atlas page of the font that drew it
  char32_t character = 0;         // what it shows (0xFFFD for bad bytes)
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  // Width of the widest line without wrapping, and height of the lines as laid
  // out: what a layout group asks of a text.
  Vec2 preferredSize;
  int lineCount = 0;
};

// Lays `text` out with `font`; characters it lacks come from its fallbacks, or
// show as a box. Leaves the atlas pages applied, ready to draw.
TextLayout LayoutText(Font& font, std::string_view text, const TextSettings& settings);

}  // namespace eng
