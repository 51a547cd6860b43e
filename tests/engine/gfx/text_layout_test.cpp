/*
 * Checks how text becomes positioned glyph quads and how the glyph pictures are kept in atlas
 * pages. LayoutText takes a font, a string and TextSettings, and returns quads that name a page, a
 * part of it and a place on the screen; the tests work back from these to pens, baselines and
 * lines. The TextLayoutTest tests use fonts shared by the whole program, so their atlas keeps
 * filling from test to test. Tests that count pages or uploads load fonts or build atlases of
 * their own. The later tests check that glyphs already placed stay where they are while pages fill
 * up or a font joins a registry.
 */
#include "engine/gfx/text_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/gfx/font_registry.h"
#include "engine/gfx/read_file.h"
#include "engine/gfx/renderer.h"
#include "tests/engine/gfx/gfx_test_support.h"

namespace eng {
namespace {

// The fonts come from a registry that lives as long as the program, so nothing here may depend on
// an empty atlas or on which glyphs were drawn before.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontRegistry* fonts = test::SharedCjkFonts();
    ASSERT_NE(fonts, nullptr);
    korean = fonts->Default();
    japanese = fonts->Find(kJapaneseFontName);
  }

  // Fixes the size at 20 pixels, which Lines relies on when it looks the glyphs up again. A box
  // width of 0 means no limit, even with wrapping on.
  TextLayout Layout(Font& font, std::string_view text, float boxWidth, bool wrap = true,
                    float lineSpacing = 1.0f) {
    TextSettings settings;
    settings.pixelSize = 20;
    settings.box = {0, 0, boxWidth, 200};
    settings.lineSpacing = lineSpacing;
    settings.wrap = wrap;
    return LayoutText(font, text, settings);
  }

  // The characters of each line, top line first (lines told apart by baseline).
  static std::vector<std::u32string> Lines(const TextLayout& layout, Font& font) {
    // Taking the glyph's own offset from the bottom of its quad gives the baseline, which the
    // glyphs of one line share exactly. Since y grows upwards, the greatest baseline is the top
    // line, hence std::greater. Spaces make no quads and empty lines have none, so neither appears
    // in the result.
    std::map<float, std::u32string, std::greater<>> byBaseline;
    for (const GlyphQuad& quad : layout.quads) {
      const GlyphImage& glyph = font.Glyph(font.GlyphIndex(quad.character), 20);
      byBaseline[quad.screen.y - glyph.box.y] += quad.character;
    }
    std::vector<std::u32string> lines;
    for (auto& [baseline, text] : byBaseline) lines.push_back(text);
    return lines;
  }

  // The natural width on a single line. The tests build their boxes from it, so they do not depend
  // on the exact measures of the installed font.
  float WidthOf(Font& font, std::string_view text) {
    return Layout(font, text, 0, false).preferredSize.x;
  }

  // Owned by the shared registry, not by the fixture.
  Font* korean = nullptr;
  Font* japanese = nullptr;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheBox) {
  enum Horizontal { Left, Center, Right };
  enum Vertical { Upper, Middle, Lower };
  struct Case {
    TextAlignment alignment;
    Horizontal h;
    Vertical v;
  };
  // The box starts away from the origin, so an alignment that forgets its x or y shows up.
  const Rect box{10, 20, 200, 100};
  const FontMetrics metrics = korean->Metrics(20);
  const int glyph = korean->GlyphIndex(U'H');
  const GlyphImage& image = korean->Glyph(glyph, 20);
  const float advance = korean->GlyphAdvance(glyph, 20);
  for (const Case& c : {Case{TextAlignment::UpperLeft, Left, Upper},
                        Case{TextAlignment::UpperCenter, Center, Upper},
                        Case{TextAlignment::UpperRight, Right, Upper},
                        Case{TextAlignment::MiddleLeft, Left, Middle},
                        Case{TextAlignment::MiddleCenter, Center, Middle},
                        Case{TextAlignment::MiddleRight, Right, Middle},
                        Case{TextAlignment::LowerLeft, Left, Lower},
                        Case{TextAlignment::LowerCenter, Center, Lower},
                        Case{TextAlignment::LowerRight, Right, Lower}}) {
    TextSettings settings;
    settings.pixelSize = 20;
    settings.box = box;
    settings.alignment = c.alignment;
    const TextLayout layout = LayoutText(*korean, "H", settings);
    ASSERT_EQ(layout.quads.size(), 1u);
    // A quad is placed at the pen plus the glyph's own offset, so taking that offset away gives
    // back the pen and the baseline.
    const float penX = layout.quads[0].screen.x - image.box.x;
    const float baseline = layout.quads[0].screen.y - image.box.y;
    // With this box the pen belongs at 10 on the left, at 110 less half the advance in the centre,
    // and at 210 less the advance on the right.
    const float expectedPen = c.h == Left ? box.x : c.h == Center ? box.center().x - advance / 2
                                                                  : box.xMax() - advance;
    // Descent is negative below the baseline, so it is added as well, and the line is ascent minus
    // descent high. Upper puts the line's top at 120, Middle puts its centre at 70 and Lower puts
    // its bottom at 20.
    const float lineTop = baseline + metrics.ascent;
    const float lineBottom = baseline + metrics.descent;
    const float expectedTop = c.v == Upper ? box.yMax()
                              : c.v == Middle ? box.center().y + (lineTop - lineBottom) / 2
                                              : box.y + (lineTop - lineBottom);
    const int index = static_cast<int>(c.alignment);
    EXPECT_NEAR(penX, expectedPen, 0.5f) << "alignment " << index;
    EXPECT_NEAR(lineTop, expectedTop, 0.5f) << "alignment " << index;
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsTooLongForTheBox) {
  // One pixel wider than "one two", so "three" has to move down as a whole. The space is missing
  // from the expected "onetwo" because it draws nothing.
  const TextLayout words = Layout(*korean, "one two three", WidthOf(*korean, "one two") + 1);
  EXPECT_EQ(Lines(words, *korean), (std::vector<std::u32string>{U"onetwo", U"three"}));
  EXPECT_EQ(words.lineCount, 2);

  // Room for four letters and half a pixel. A word with no space in it is cut wherever the line is
  // full, so ten letters fall into 4, 4 and 2.
  const TextLayout longWord = Layout(*korean, "mmmmmmmmmm", WidthOf(*korean, "mmmm") + 0.5f);
  EXPECT_EQ(Lines(longWord, *korean), (std::vector<std::u32string>{U"mmmm", U"mmmm", U"mm"}));

  // Korean words stay whole: lines break at the space.
  const TextLayout hangul = Layout(*korean, "한국어 텍스트", WidthOf(*korean, "한국어 텍") + 1);
  EXPECT_EQ(Lines(hangul, *korean), (std::vector<std::u32string>{U"한국어", U"텍스트"}));

  for (const GlyphQuad& quad : words.quads) EXPECT_LE(quad.screen.xMax(), words.preferredSize.x + 1);
}

TEST_F(TextLayoutTest, NoWrappingWhenOffOrWhenTheBoxHasNoWidth) {
  const float narrow = WidthOf(*korean, "one");
  const TextLayout off = Layout(*korean, "one two three", narrow, false);
  EXPECT_EQ(off.lineCount, 1);
  EXPECT_GT(off.preferredSize.x, narrow * 3);
  // Wrapping is on here, but a box without width must give one line and not one character a line.
  EXPECT_EQ(Layout(*korean, "one two three", 0).lineCount, 1);
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
  // Kana are one em (20 px) wide: three fit a 60 px line, but "。" may not
  // begin one, so "う" moves down with it.
  const TextLayout layout = Layout(*japanese, "あいう。えお", 60);
  // "う。え" fills the 60 pixels exactly, so a line that just reaches the box's edge must count as
  // fitting. "お" is then left for a third line.
  EXPECT_EQ(Lines(layout, *japanese), (std::vector<std::u32string>{U"あい", U"う。え", U"お"}));
}

TEST_F(TextLayoutTest, LineFeedsStartLinesAndSpacingScalesTheirDistance) {
  const float lineHeight = korean->Metrics(20).LineHeight();
  for (float spacing : {1.0f, 1.5f}) {
    // Four lines: "ab", "cd", an empty one and "ef". The carriage return draws nothing, which
    // leaves six quads, and the empty line has no entry in Lines.
    const TextLayout layout = Layout(*korean, "ab\ncd\r\n\nef", 500, true, spacing);
    EXPECT_EQ(layout.lineCount, 4);
    ASSERT_EQ(layout.quads.size(), 6u);
    EXPECT_EQ(Lines(layout, *korean), (std::vector<std::u32string>{U"ab", U"cd", U"ef"}));
    const GlyphImage& a = korean->Glyph(korean->GlyphIndex(U'a'), 20);
    const GlyphImage& e = korean->Glyph(korean->GlyphIndex(U'e'), 20);
    // Quad 0 is the "a" of the first line and quad 4 the "e" of the fourth, so their baselines are
    // three line steps apart, the empty line included.
    const float drop = (layout.quads[0].screen.y - a.box.y) - (layout.quads[4].screen.y - e.box.y);
    EXPECT_NEAR(drop, 3 * lineHeight * spacing, 1.0f);
    const FontMetrics m = korean->Metrics(20);
    // Spacing scales the three steps between baselines but not the height of a line itself, so one
    // plain ascent and descent are added at the end.
    EXPECT_NEAR(layout.preferredSize.y, 3 * lineHeight * spacing + m.ascent - m.descent, 0.01f);
  }
  // A line feed at the end opens one more, empty line, while an empty string has no line at all
  // and no size.
  EXPECT_EQ(Layout(*korean, "ab\n", 500).lineCount, 2);
  EXPECT_EQ(Layout(*korean, "", 500).lineCount, 0);
  EXPECT_EQ(Layout(*korean, "", 500).preferredSize, Vec2());
}

TEST_F(TextLayoutTest, PreferredWidthIgnoresWrapping) {
  const float full = WidthOf(*korean, "one two three");
  // Half the natural width forces a wrap, yet the preferred width must still be that of the
  // unwrapped text, so a caller can learn it whatever box was passed.
  const TextLayout wrapped = Layout(*korean, "one two three", full / 2);
  EXPECT_GT(wrapped.lineCount, 1);
  EXPECT_FLOAT_EQ(wrapped.preferredSize.x, full);
  // Trailing spaces do not widen a line.
  EXPECT_FLOAT_EQ(WidthOf(*korean, "one   "), WidthOf(*korean, "one"));
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
  TextSettings settings;
  // At 200 pixels the kerning of this pair is more than 14 pixels, far above the one pixel of
  // tolerance below, so a layout that ignored it could not pass.
  settings.pixelSize = 200;
  settings.box = {0, 0, 2000, 400};
  const TextLayout layout = LayoutText(*korean, "To", settings);
  ASSERT_EQ(layout.quads.size(), 2u);
  const int t = korean->GlyphIndex(U'T');
  const int o = korean->GlyphIndex(U'o');
  const float kern = korean->GlyphKerning(t, o, 200);
  EXPECT_LT(kern, -14.0f);
  const float penT = layout.quads[0].screen.x - korean->Glyph(t, 200).box.x;
  const float penO = layout.quads[1].screen.x - korean->Glyph(o, 200).box.x;
  EXPECT_NEAR(penO - penT, korean->GlyphAdvance(t, 200) + kern, 1.0f);
}

TEST_F(TextLayoutTest, KoreanJapaneseAndLatinAllDraw) {
  const std::string text = "한국어 日本語 ひらがな Latin";
  TextSettings settings;
  settings.pixelSize = 24;
  settings.box = {4, 4, 400, 40};
  for (Font* font : {korean, japanese}) {
    const TextLayout layout = LayoutText(*font, text, settings);
    // 3 Hangul, 3 kanji, 4 kana and 5 Latin letters make 15; the three spaces give no quads.
    ASSERT_EQ(layout.quads.size(), 15u);
    for (const GlyphQuad& quad : layout.quads) {
      // Checks the atlas first, apart from the renderer, so a glyph that was never drawn into its
      // page is told from one that was placed or painted wrongly.
      EXPECT_GT(test::MaxCoverage(quad), 200) << static_cast<std::uint32_t>(quad.character);
    }
    auto made = CreateHeadlessRenderer(420, 48);
    ASSERT_TRUE(made) << made.error().message;
    auto renderer = std::move(made).value();
    renderer->BeginFrame(Color::Black());
    renderer->DrawText(layout, Color::White());
    renderer->EndFrame();
    const Image frame = renderer->ReadFrame();
    for (const GlyphQuad& quad : layout.quads) {
      int lit = 0;
      for (int y = static_cast<int>(quad.screen.y); y < static_cast<int>(quad.screen.yMax()); ++y) {
        for (int x = static_cast<int>(quad.screen.x); x < static_cast<int>(quad.screen.xMax()); ++x) {
          // White text on black has equal channels, so red alone is enough. A few bright pixels in
          // each quad prove that the glyph reached the frame.
          if (frame.GetPixel(x, y).r > 128) ++lit;
        }
      }
      EXPECT_GT(lit, 4) << static_cast<std::uint32_t>(quad.character);
    }
    // Nothing is drawn outside the glyph quads.
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        bool inQuad = false;
        for (const GlyphQuad& quad : layout.quads) {
          // The pixel's centre is tested, the same point that decides whether the renderer covers
          // a pixel.
          inQuad = inQuad || quad.screen.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        }
        if (!inQuad) {
          ASSERT_EQ(frame.GetPixel(x, y).r, 0) << x << "," << y;
        }
      }
    }
  }
}

TEST(TextFallback, MissingCharactersComeFromAnotherFontThenABox) {
  FontRegistry fonts;
  auto latinFont = Font::Load(test::kLatinFontPath);
  ASSERT_TRUE(latinFont) << latinFont.error().message;
  ASSERT_TRUE(fonts.Register("latin", std::move(latinFont).value(), true));
  const Status registered = fonts.RegisterCjkCollection(std::string(kSystemCjkFontPath));
  ASSERT_TRUE(registered) << registered.error().message;
  // The collection made its Korean face the default; the Latin font still
  // falls back on it.
  Font* latin = fonts.Find("latin");
  Font* korean = fonts.Find(kKoreanFaceFamily);
  // The fallback is tested only if the Latin font really lacks this character.
  ASSERT_FALSE(latin->HasGlyph(U'가'));

  TextSettings settings;
  settings.pixelSize = 28;
  settings.box = {0, 0, 300, 50};
  // The last character is a private use code point that neither font is expected to draw, so it
  // ends as the box.
  const TextLayout layout = LayoutText(*latin, "A가\U0010FFFD", settings);
  ASSERT_EQ(layout.quads.size(), 3u);
  // A font in a registry draws from the registry's shared atlas, so these pages are reached
  // through the two fonts but belong to one atlas.
  EXPECT_EQ(layout.quads[0].page, &latin->Atlas().Page(0));
  EXPECT_EQ(layout.quads[1].page, &korean->Atlas().Page(0));
  EXPECT_EQ(layout.quads[2].page, &latin->Atlas().Page(0));
  // The box is hollow: solid edges, empty middle.
  const GlyphQuad& box = layout.quads[2];
  const Image& page = box.page->Pixels();
  // Turns the UV corner back into a pixel of the page; adding 0.5 rounds to the nearest whole
  // number, since the product may fall just short of it. The size can be taken from the screen
  // quad because glyphs are drawn one to one.
  const int left = static_cast<int>(box.uv.x * static_cast<float>(page.Width()) + 0.5f);
  const int bottom = static_cast<int>(box.uv.y * static_cast<float>(page.Height()) + 0.5f);
  const int width = static_cast<int>(box.screen.width);
  const int height = static_cast<int>(box.screen.height);
  EXPECT_EQ(page.GetPixel(left, bottom + height / 2).a, 255);
  EXPECT_EQ(page.GetPixel(left + width / 2, bottom).a, 255);
  EXPECT_EQ(page.GetPixel(left + width / 2, bottom + height / 2).a, 0);
  EXPECT_GT(box.screen.height, 15.0f);
}

TEST(TextFallback, MalformedBytesShowAsReplacementCharacters) {
  FontRegistry* fonts = test::SharedCjkFonts();
  ASSERT_NE(fonts, nullptr);
  TextSettings settings;
  settings.box = {0, 0, 300, 50};
  // The literal is split because "\xffb" would be read as one longer hex escape. 0xFF can never
  // start a UTF-8 character. 0xE2 0x82 is the start of a three-byte one cut off by the end of the
  // text, and both bytes together give one replacement, so there are four quads.
  const TextLayout layout = LayoutText(*fonts->Default(), "a\xff" "b\xe2\x82", settings);
  ASSERT_EQ(layout.quads.size(), 4u);
  EXPECT_EQ(layout.quads[1].character, U'\uFFFD');
  EXPECT_EQ(layout.quads[3].character, U'\uFFFD');
}

// Builds a string of consecutive code points in UTF-8. It writes the three-byte form, which is
// right for U+0800 to U+FFFF, surrogates aside. U+4E01, for example, becomes E4 B8 81.
std::string CjkRun(char32_t first, int count) {
  std::string text;
  for (char32_t c = first; c < first + static_cast<char32_t>(count); ++c) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// Gives a font of its own that shares nothing with SharedCjkFonts, for tests that count pages or
// move the font. The result is null when the file cannot be read or the face cannot be opened.
std::unique_ptr<Font> LoadCjkFace(std::string_view family) {
  auto bytes = ReadFileBytes(std::string(kSystemCjkFontPath));
  if (!bytes) return nullptr;
  int face = -1;
  for (const FontFaceInfo& info : ListFontFaces(bytes.value())) {
    if (info.family == family) face = info.index;
  }
  // The bytes are moved away here, so the faces must be listed before this line.
  auto opened = Font::FromBytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes).value()), face);
  return opened ? std::move(opened).value() : nullptr;
}

TEST(GlyphAtlasGrowth, ManyGlyphsAddPagesAndOldGlyphsStayPut) {
  auto font = LoadCjkFace(kKoreanFaceFamily);
  ASSERT_TRUE(font);

  TextSettings settings;
  settings.pixelSize = 40;
  settings.box = {0, 0, 4000, 4000};
  const TextLayout first = LayoutText(*font, "一", settings);
  ASSERT_EQ(first.quads.size(), 1u);
  ASSERT_EQ(font->Atlas().PageCount(), 1u);
  EXPECT_EQ(font->Atlas().Page(0).Width(), GlyphAtlas::kPageSide);
  // A copy, not a reference, because the page is about to change.
  const Image before = font->Atlas().Page(0).Pixels();

  // The run starts one past "一" (U+4E00), so the first glyph is not drawn again and page 0 changes
  // only because others join it.
  const TextLayout layout = LayoutText(*font, CjkRun(0x4E01, 700), settings);
  EXPECT_GT(font->Atlas().PageCount(), 2u);
  for (std::size_t i = 0; i < font->Atlas().PageCount(); ++i) {
    EXPECT_EQ(font->Atlas().Page(i).Width(), GlyphAtlas::kPageSide);
    EXPECT_EQ(font->Atlas().Page(i).Height(), GlyphAtlas::kPageSide);
  }
  // Each layout uploads each page it changed once.
  EXPECT_EQ(font->Atlas().Page(0).UploadCount(), 2u);
  // Page 0 was changed by both layouts and so was uploaded twice. The later pages were filled by
  // the second layout alone, and hundreds of new glyphs must still cost one upload a page.
  for (std::size_t i = 1; i < font->Atlas().PageCount(); ++i) {
    EXPECT_EQ(font->Atlas().Page(i).UploadCount(), 1u);
  }
  for (const GlyphQuad& quad : layout.quads) ASSERT_GT(test::MaxCoverage(quad), 100);

  // The first glyph kept its place and its pixels.
  const TextLayout again = LayoutText(*font, "一", settings);
  EXPECT_EQ(again.quads[0].page, first.quads[0].page);
  EXPECT_EQ(again.quads[0].uv, first.quads[0].uv);
  const Image& page = font->Atlas().Page(0).Pixels();
  // The slot in page pixels: the UV corner times the page side, with the width and height of the
  // screen quad, which match the glyph's size in the atlas.
  const Rect slot{first.quads[0].uv.x * GlyphAtlas::kPageSide,
                  first.quads[0].uv.y * GlyphAtlas::kPageSide, first.quads[0].screen.width,
                  first.quads[0].screen.height};
  for (int y = static_cast<int>(slot.y); y < static_cast<int>(slot.yMax()); ++y) {
    for (int x = static_cast<int>(slot.x); x < static_cast<int>(slot.xMax()); ++x) {
      ASSERT_EQ(page.GetPixel(x, y), before.GetPixel(x, y));
    }
  }
}

// A page holds one byte a pixel; its white picture with that alpha is made only for the
// upload and let go after it, and made again with every glyph added since.
TEST(GlyphAtlasGrowth, APageKeepsCoverageAndMakesItsPictureForEachUpload) {
  GlyphAtlas atlas;
  // Six different values, top row first, so a flipped or shifted copy cannot match.
  const std::vector<std::uint8_t> first = {10, 20, 30,  //
                                           40, 50, 60};
  const auto a = atlas.Add(3, 2, first);
  ASSERT_TRUE(a);
  atlas.ApplyChanges();
  const Texture& page = *a->page;
  EXPECT_TRUE(page.HasSource());
  // Rows are turned over on the way into the page. In the 3 × 2 glyph the value 10 lands in the
  // slot's upper row, y + 1, and 40 in its lower row, y. Colour is white throughout and coverage
  // sits in the alpha.
  auto expectGlyph = [&](const AtlasSlot& slot, const std::vector<std::uint8_t>& coverage) {
    const Image& pixels = page.Pixels();
    for (int row = 0; row < slot.pixels.height; ++row)
      for (int column = 0; column < slot.pixels.width; ++column) {
        const std::uint8_t alpha = coverage[static_cast<std::size_t>(row * slot.pixels.width + column)];
        // The bitmap's first row is its top row.
        EXPECT_EQ(pixels.GetPixel(slot.pixels.x + column, slot.pixels.y + slot.pixels.height - 1 - row),
                  (Rgba8{255, 255, 255, alpha}))
            << column << "," << row;
      }
  };
  expectGlyph(*a, first);
  EXPECT_EQ(page.GetPixel(a->pixels.x + 3, a->pixels.y).a, 0.0f) << "beside the glyph is clear";
  page.ReleasePixels();  // as a renderer does once its copy is up to date
  EXPECT_FALSE(page.HoldsPixels());

  const std::vector<std::uint8_t> second(4 * 4, 255);
  const auto b = atlas.Add(4, 4, second);
  ASSERT_TRUE(b);
  ASSERT_EQ(b->page, a->page);
  expectGlyph(*b, second);  // read before the upload, as the content builder does
  // Taken before ApplyChanges, which must raise it: that tells the holder of an older copy that
  // the page has changed.
  const std::uint64_t version = page.ContentVersion();
  atlas.ApplyChanges();
  EXPECT_GT(page.ContentVersion(), version);
  // The first glyph must come back too, although the picture that held it was released. It is made
  // again from the coverage the page kept.
  expectGlyph(*a, first);
  expectGlyph(*b, second);
}

TEST(GlyphAtlasGrowth, AGlyphLargerThanAPageGetsAPageOfItsOwnSize) {
  GlyphAtlas atlas;
  const std::vector<std::uint8_t> small(10 * 10, 200);
  const std::vector<std::uint8_t> large(700 * 600, 255);
  const auto a = atlas.Add(10, 10, small);
  // Added between two small glyphs to show that the special page does not become the one that
  // later small glyphs go to.
  const auto big = atlas.Add(700, 600, large);
  const auto b = atlas.Add(10, 10, small);
  ASSERT_TRUE(a && big && b);
  ASSERT_EQ(atlas.PageCount(), 2u);
  // A side of 1024 is the first power of two that holds 700.
  EXPECT_EQ(big->page->Width(), 1024);
  EXPECT_EQ(big->page->Height(), 1024);
  // Small glyphs keep filling the ordinary page.
  EXPECT_EQ(a->page, b->page);
  EXPECT_EQ(a->page->Width(), GlyphAtlas::kPageSide);
  // The coverage has the right size for its width and height, so the refusal is due to the width
  // alone.
  EXPECT_FALSE(atlas.Add(GlyphAtlas::kMaxPageSide, 4, std::vector<std::uint8_t>(GlyphAtlas::kMaxPageSide * 4)));
}

// The registry's fonts share one atlas: Korean and Japanese faces, Latin and kana, two
// sizes, all on one page, and earlier glyphs keep their place as others arrive.
TEST(SharedGlyphAtlas, TheRegistrysFontsDrawFromOneTexture) {
  FontRegistry fonts;
  ASSERT_TRUE(fonts.Register("ko", LoadCjkFace(kKoreanFaceFamily)));
  ASSERT_TRUE(fonts.Register("ja", LoadCjkFace(kJapaneseFaceFamily)));
  Font& korean = *fonts.Find("ko");
  Font& japanese = *fonts.Find("ja");
  TextSettings settings;
  settings.box = {0, 0, 2000, 200};
  settings.pixelSize = 20;
  const TextLayout hangul = LayoutText(korean, "가나다 Hint", settings);
  settings.pixelSize = 32;
  const TextLayout kana = LayoutText(japanese, "かなカナ 12", settings);
  ASSERT_FALSE(hangul.quads.empty());
  ASSERT_FALSE(kana.quads.empty());
  // Every quad of both layouts is compared with this one page, so two faces, two sizes and several
  // scripts must all have landed on it.
  const Texture* page = hangul.quads[0].page;
  for (const TextLayout* layout : {&hangul, &kana})
    for (const GlyphQuad& quad : layout->quads) EXPECT_EQ(quad.page, page);
  // Compares addresses: the fonts must use the registry's atlas itself, not one that is merely
  // equal to it.
  EXPECT_EQ(&korean.Atlas(), &fonts.Glyphs());
  EXPECT_EQ(&japanese.Atlas(), &fonts.Glyphs());
  EXPECT_EQ(fonts.Glyphs().PageCount(), 1u);

  settings.pixelSize = 24;
  // The layout is thrown away; it is run to put 60 more glyphs into the shared atlas between the
  // two layouts of the same text.
  LayoutText(japanese, CjkRun(0x4E01, 60), settings);
  settings.pixelSize = 20;
  // Same font, text and size as the first layout, so the glyphs must be found where they were and
  // not be placed a second time.
  const TextLayout again = LayoutText(korean, "가나다 Hint", settings);
  ASSERT_EQ(again.quads.size(), hangul.quads.size());
  for (std::size_t i = 0; i < again.quads.size(); ++i) {
    EXPECT_EQ(again.quads[i].page, hangul.quads[i].page);
    EXPECT_EQ(again.quads[i].uv, hangul.quads[i].uv);
  }
}

// A font that drew glyphs before it joined a registry keeps them where they were.
TEST(SharedGlyphAtlas, GlyphsPlacedBeforeSharingStayValid) {
  auto owned = LoadCjkFace(kKoreanFaceFamily);
  ASSERT_TRUE(owned);
  TextSettings settings;
  settings.box = {0, 0, 500, 100};
  // Laid out while the font still stands alone, so these two glyphs go to a page outside any
  // registry.
  const TextLayout before = LayoutText(*owned, "AB", settings);
  ASSERT_EQ(before.quads.size(), 2u);
  const Image pixels = before.quads[0].page->Pixels();
  FontRegistry fonts;
  // The registry takes the font over and the old pointer is empty from here on, so the font has to
  // be looked up by name.
  ASSERT_TRUE(fonts.Register("ko", std::move(owned)));
  Font& font = *fonts.Find("ko");
  // Uses the same settings as before, so "A" and "B" are the glyphs already drawn and "C" is new.
  // One layout may therefore hold quads from two atlases, and the old page must outlive the move.
  const TextLayout after = LayoutText(font, "ABC", settings);
  ASSERT_EQ(after.quads.size(), 3u);
  EXPECT_EQ(after.quads[0].page, before.quads[0].page);
  EXPECT_EQ(after.quads[0].uv, before.quads[0].uv);
  EXPECT_EQ(after.quads[0].page->Pixels().GetPixel(3, 3), pixels.GetPixel(3, 3));
  EXPECT_NE(after.quads[2].page, before.quads[0].page);  // new glyphs go to the shared atlas
  EXPECT_EQ(after.quads[2].page, &fonts.Glyphs().Page(0));
}

}  // namespace
}  // namespace eng
