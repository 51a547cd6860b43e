/*
 * Copies glyph coverage from a font's page into a picture as white pixels, and sets a line of text
 * by advancing the pen glyph by glyph.
 */
#include "tools/content_builder/kit/glyph_pictures.h"

#include <cmath>

#include "engine/core/utf8.h"

namespace content::kit {

float DrawGlyph(eng::Font& font, int glyph, int pixelSize, eng::Image& image, float penX, float baseline) {
  const eng::GlyphImage& picture = font.Glyph(glyph, pixelSize);
  if (picture.visible && picture.page) {
    const eng::Image& page = picture.page->Pixels();
    // Turns a texture coordinate into page pixels: 0.25 on a side of 512 gives 128.
    const auto px = [](float uv, int side) { return static_cast<int>(std::lround(uv * static_cast<float>(side))); };
    const int srcX = px(picture.uv.x, page.Width()), srcY = px(picture.uv.y, page.Height());
    const int w = px(picture.uv.width, page.Width()), h = px(picture.uv.height, page.Height());
    const int dstX = static_cast<int>(std::lround(penX + picture.box.x));
    const int dstY = static_cast<int>(std::lround(baseline + picture.box.y));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint8_t alpha = page.GetPixel(srcX + x, srcY + y).a;
        if (alpha == 0) continue;
        const std::uint8_t under = image.GetPixel(dstX + x, dstY + y).a;
        // Where glyphs overlap, the stronger coverage stays, so a faint edge cannot thin an
        // earlier stroke.
        image.SetPixel(dstX + x, dstY + y, {255, 255, 255, std::max(alpha, under)});
      }
  }
  return picture.advance;
}

eng::Image RenderLine(eng::Font& font, const std::string& text, int pixelSize) {
  const std::vector<char32_t> characters = eng::DecodeUtf8(text);
  const eng::FontMetrics metrics = font.Metrics(pixelSize);
  float width = 0.0f;
  for (char32_t c : characters) width += font.GlyphAdvance(font.GlyphIndex(c), pixelSize);
  // The two extra columns leave a margin on both sides, as the pen starts at 1. Descent is
  // negative when below the baseline: ascent 15 and descent -4 give height 19 and a baseline at 4.
  eng::Image line(static_cast<int>(std::ceil(width)) + 2, static_cast<int>(std::ceil(metrics.ascent - metrics.descent)));
  float pen = 1.0f;
  for (char32_t c : characters) pen += DrawGlyph(font, font.GlyphIndex(c), pixelSize, line, pen, -metrics.descent);
  return line;
}

}  // namespace content::kit
