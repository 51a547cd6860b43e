// A font file or collection: every face the check lets through is opened, measured and
// drawn from.
#include <memory>
#include <vector>

#include "engine/gfx/font.h"
#include "engine/gfx/font_file_check.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  // Copied into shared ownership, since the input is only lent for this call and every font opened
  // below is handed the same bytes.
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
  const auto faces = eng::CheckFontCollection(*bytes);
  if (!faces) return 0;
  // At most four faces are tried, which bounds the time spent on one input.
  for (int face = 0; face < faces.value() && face < 4; ++face) {
    auto opened = eng::Font::FromBytes(bytes, face);
    if (!opened) continue;
    eng::Font* font = opened.value().get();
    (void)font->Metrics(16);
    int previous = 0;
    // Looping over the literal also visits its closing zero, so character 0 is looked up as well.
    for (char32_t c : U"Ag \u00e9\uAC00\u3042\u2713\U0001F600") {
      const int glyph = font->GlyphIndex(c);
      (void)font->Glyph(glyph, 16);
      (void)font->GlyphAdvance(glyph, 16);
      (void)font->GlyphKerning(previous, glyph, 16);
      previous = glyph;
    }
  }
  return 0;
}
