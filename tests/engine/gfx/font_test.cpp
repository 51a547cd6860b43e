/*
 * Checks fonts from their raw bytes up to laid-out text. A Font is made from a file or from bytes
 * and is handed to a FontRegistry, which owns it, finds it by name and links it to the others as
 * fallbacks. Its face is set up only at first use, so damage can show up as late as the first
 * layout. The tests therefore cover both bad data refused at once and a face that fails later and
 * is replaced, followed by metrics, the glyph cache and the atlas limit.
 */
#include "engine/gfx/font.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/read_file.h"
#include "engine/gfx/text_layout.h"
#include "tests/engine/gfx/gfx_test_support.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

// Where a single font's table starts, from its table directory (big-endian records of tag,
// checksum, offset and length after a 12-byte header).
std::size_t TableOffset(const std::vector<std::uint8_t>& font, std::string_view tag) {
  // Font files store the high byte first, so the bytes are joined by hand and the result does not
  // depend on the machine.
  const auto u16 = [&](std::size_t at) { return static_cast<std::size_t>(font[at] << 8 | font[at + 1]); };
  const auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
  // The number of tables stands at byte 4 of the header, and the records of 16 bytes each follow
  // it: record 2 starts at 12 + 32 = 44.
  for (std::size_t i = 0; i < u16(4); ++i) {
    const std::size_t record = 12 + 16 * i;
    // The offset comes after the 4-byte tag and the 4-byte checksum, hence + 8.
    if (std::string_view(reinterpret_cast<const char*>(&font[record]), 4) == tag) return u32(record + 8);
  }
  // Marks the test as failed without stopping it; the 0 only gives the caller something to go on
  // with.
  ADD_FAILURE() << "no " << tag << " table";
  return 0;
}

TEST(FontRegistry, FacesAreSetUpWhenATextFirstUsesThem) {
  FontRegistry fonts;
  const Status registered = fonts.RegisterCjkCollection(std::string(kSystemCjkFontPath));
  ASSERT_TRUE(registered) << registered.error().message;
  Font* korean = fonts.Default();
  Font* japanese = fonts.Find(kJapaneseFontName);
  // Registering read the names only.
  EXPECT_EQ(fonts.FacesSetUp(), 0);
  EXPECT_EQ(korean->State(), Font::FaceState::NotSetUp);
  // The family name can be read without setting the face up, and the check after this one would
  // fail otherwise.
  EXPECT_EQ(korean->FamilyName(), kKoreanFaceFamily);

  TextSettings settings;
  settings.pixelSize = 32;
  settings.box = {0, 0, 400, 100};
  const TextLayout layout = LayoutText(*korean, "스테이지 1", settings);
  // Six characters but five quads: the space takes up room and draws nothing.
  EXPECT_EQ(layout.quads.size(), 5u);
  EXPECT_EQ(korean->State(), Font::FaceState::Ready);
  // The Korean face has every character, so its fallback was never asked.
  EXPECT_EQ(japanese->State(), Font::FaceState::NotSetUp);
  EXPECT_EQ(fonts.FacesSetUp(), 1);

  // Asking for metrics counts as a use, just as a layout does.
  EXPECT_GT(japanese->Metrics(32).ascent, 0.0f);
  EXPECT_EQ(fonts.FacesSetUp(), 2);
}

// A face whose directory is sound registers; the damage is found when a text first asks
// for it, named once in the log, and the text is drawn as if the face had no glyphs.
TEST(FontRegistry, AFaceDamagedPastItsDirectoryIsReportedOnFirstUseAndFallsBack) {
  auto read = ReadFileBytes(test::kLatinFontPath);
  ASSERT_TRUE(read) << read.error().message;
  std::vector<std::uint8_t> damaged = read.value();
  // maxp holds a 4-byte version and then the glyph count, so the two bytes set below make the font
  // claim 65535 glyphs. The table directory is untouched, which is why FromBytes still accepts the
  // data.
  const std::size_t maxp = TableOffset(damaged, "maxp");
  damaged[maxp + 4] = damaged[maxp + 5] = 0xFF;  // far more glyphs than the metrics hold

  FontRegistry fonts;
  auto damagedFont = Font::FromBytes(std::make_shared<const std::vector<std::uint8_t>>(damaged));
  ASSERT_TRUE(damagedFont) << damagedFont.error().message;
  // Taken before the font is moved into the registry, which keeps the object itself at the same
  // address.
  Font* primary = damagedFont.value().get();
  // The last argument makes this the default font, although it is the damaged one.
  ASSERT_TRUE(fonts.Register("damaged", std::move(damagedFont).value(), true));
  ASSERT_TRUE(fonts.Register("latin", Font::Load(test::kLatinFontPath).value()));
  Font* latin = fonts.Find("latin");
  EXPECT_EQ(primary->State(), Font::FaceState::NotSetUp);

  TextSettings settings;
  settings.pixelSize = 24;
  settings.box = {0, 0, 400, 100};
  LogCapture log;
  // Turns off only the echo: the capture above still receives the messages. It has to be turned on
  // again, since the setting is shared by the whole program.
  Log::SetEcho(false);
  const TextLayout shown = LayoutText(*primary, "Ag", settings);
  // Laid out twice to show that the failure is remembered: the second layout must not log it
  // again.
  const TextLayout again = LayoutText(*primary, "Ag", settings);
  Log::SetEcho(true);

  EXPECT_EQ(primary->State(), Font::FaceState::Damaged);
  // Asking again returns the kept failure, and the log count below shows that this adds no entry
  // either.
  const Status& setUp = primary->SetUp();
  ASSERT_FALSE(setUp);
  EXPECT_NE(setUp.error().message.find("face 0: its hmtx table is too short for its glyphs"),
            std::string::npos)
      << setUp.error().message;
  const auto errors = log.Messages(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Font DejaVu Sans cannot be used (face 0: its hmtx table"),
            std::string::npos)
      << errors[0];

  // Glyphs, their places and the line's metrics all come from the fallback.
  const TextLayout expected = LayoutText(*latin, "Ag", settings);
  // The loop indexes both lists by the same i, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(shown.quads.size(), expected.quads.size());
  for (std::size_t i = 0; i < shown.quads.size(); ++i) {
    // Equal pages and places mean the glyphs were taken from the fallback's own atlas.
    EXPECT_EQ(shown.quads[i].page, expected.quads[i].page) << i;
    EXPECT_EQ(shown.quads[i].screen, expected.quads[i].screen) << i;
  }
  EXPECT_EQ(shown.preferredSize, expected.preferredSize);
  EXPECT_EQ(again.quads.size(), expected.quads.size());
}

TEST(FontRegistry, CjkCollectionGivesKoreanDefaultAndJapaneseUnderItsName) {
  FontRegistry* fonts = test::SharedCjkFonts();
  ASSERT_NE(fonts, nullptr);
  ASSERT_NE(fonts->Default(), nullptr);
  EXPECT_EQ(fonts->Default()->FamilyName(), "Noto Sans CJK KR");
  // The Japanese face answers to this file name, not just to its family name, so text that asks
  // for that font gets it.
  Font* japanese = fonts->Find("Arial.ttf");
  ASSERT_NE(japanese, nullptr);
  EXPECT_EQ(japanese->FamilyName(), "Noto Sans CJK JP");
  // The default can be reached by its family name too, and it is the same object, not a second
  // copy.
  EXPECT_EQ(fonts->Find("Noto Sans CJK KR"), fonts->Default());
  EXPECT_EQ(fonts->Find("Missing.ttf"), nullptr);

  // The faces were picked by name: their indexes are those the file lists.
  auto bytes = ReadFileBytes(std::string(kSystemCjkFontPath));
  ASSERT_TRUE(bytes) << bytes.error().message;
  const auto faces = ListFontFaces(bytes.value());
  ASSERT_GT(faces.size(), 2u);
  for (const FontFaceInfo& face : faces) {
    if (face.family == "Noto Sans CJK KR") {
      EXPECT_EQ(face.index, fonts->Default()->FaceIndex());
    }
    if (face.family == "Noto Sans CJK JP") {
      EXPECT_EQ(face.index, japanese->FaceIndex());
    }
  }
}

TEST(FontRegistry, EveryFontFallsBackOnTheOthersDefaultFirst) {
  FontRegistry fonts;
  auto loadedA = Font::Load(test::kLatinFontPath);
  ASSERT_TRUE(loadedA) << loadedA.error().message;
  auto a = std::move(loadedA).value();
  auto b = Font::Load(test::kLatinFontPath).value();
  auto c = Font::Load(test::kLatinFontPath).value();
  // The registry takes the fonts over below and leaves a, b and c empty, so their addresses are
  // noted first.
  Font* first = a.get();
  Font* second = b.get();
  Font* third = c.get();
  ASSERT_TRUE(fonts.Register("first", std::move(a)));
  ASSERT_TRUE(fonts.Register("second", std::move(b)));
  ASSERT_TRUE(fonts.Register("third", std::move(c), true));
  EXPECT_EQ(fonts.Default(), third);
  // A font is never in its own list. The default comes first even though it was registered last,
  // so lists of fonts registered earlier are brought up to date.
  EXPECT_EQ(first->Fallbacks(), (std::vector<Font*>{third, second}));
  EXPECT_EQ(second->Fallbacks(), (std::vector<Font*>{third, first}));
  // The default has no other default to put first, so its list is just the other two.
  EXPECT_EQ(third->Fallbacks(), (std::vector<Font*>{first, second}));

  // A name that is taken is refused rather than replaced, so pointers handed out for it stay good.
  const Status taken = fonts.Register("first", Font::Load(test::kLatinFontPath).value());
  ASSERT_FALSE(taken);
  EXPECT_NE(taken.error().message.find("\"first\" is already registered"), std::string::npos)
      << taken.error().message;
  // A null font comes back as an error that gives the name it was meant for.
  const Status none = fonts.Register("none", nullptr);
  ASSERT_FALSE(none);
  EXPECT_NE(none.error().message.find("no font given for \"none\""), std::string::npos)
      << none.error().message;
  // Neither refused call left a name behind.
  EXPECT_EQ(fonts.Names(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST(FontRegistry, MissingCollectionOrSecondLoadIsRefused) {
  FontRegistry fonts;
  const Status missing = fonts.RegisterCjkCollection("/nonexistent/fonts.ttc");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message.find("/nonexistent/fonts.ttc"), std::string::npos)
      << missing.error().message;
  // This file is a sound font, but it lacks the faces the registry looks for, and the message must
  // say which family was expected.
  const Status latin = fonts.RegisterCjkCollection(test::kLatinFontPath);
  ASSERT_FALSE(latin);
  EXPECT_NE(latin.error().message.find("Noto Sans CJK"), std::string::npos)
      << latin.error().message;
  // A refused collection leaves the registry empty, without a half-made default.
  EXPECT_EQ(fonts.Default(), nullptr);
}

// A file that is no readable collection says what it is, not that a face is missing.
TEST(FontRegistry, AFileThatIsNoCollectionIsSaidSo) {
  // The real collection is read so that its first 24 bytes can serve as a file that starts
  // correctly and breaks off before its faces can be listed.
  auto system = ReadFileBytes(std::string(kSystemCjkFontPath));
  ASSERT_TRUE(system) << system.error().message;
  testing::TempFolder folder;
  const struct {
    const char* name;
    std::string bytes;
    const char* expected;
  } cases[] = {
      {"text.ttc", "This is a note, not a font collection.", "not a TrueType or OpenType font"},
      {"cut.ttc", std::string(system.value().begin(), system.value().begin() + 24), "is too short to list them"},
  };
  for (const auto& c : cases) {
    folder.Write(c.name, c.bytes);
    FontRegistry fonts;
    const Status registered = fonts.RegisterCjkCollection(folder / c.name);
    ASSERT_FALSE(registered) << c.name;
    EXPECT_NE(registered.error().message.find(c.expected), std::string::npos) << registered.error().message;
    // A message about a missing face would point the reader to the wrong problem, so its absence
    // is checked as well.
    EXPECT_EQ(registered.error().message.find("lacks the face"), std::string::npos) << registered.error().message;
  }
}

TEST(Font, BadFontDataIsRefusedWithAReason) {
  // Puts the bytes into the shared, read-only form that FromBytes takes, so the font can hold on
  // to them.
  auto bytes = [](std::vector<std::uint8_t> v) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(v));
  };
  auto read = ReadFileBytes(test::kLatinFontPath);
  ASSERT_TRUE(read) << read.error().message;
  const std::vector<std::uint8_t>& latin = read.value();
  struct Case {
    const char* name;
    Font::FontBytes data;
    int face;
    const char* expected;
  };
  // The two face cases use sound data, so it is the index alone that gets them refused. Null and
  // empty data give the same reason.
  for (const Case& c : {Case{"null", nullptr, 0, "empty"}, Case{"empty", bytes({}), 0, "empty"},
                        Case{"garbage", bytes(std::vector<std::uint8_t>(64, 7)), 0, "not a TrueType"},
                        Case{"no such face", bytes(latin), 3, "does not exist"},
                        Case{"negative face", bytes(latin), -1, "does not exist"}}) {
    const auto font = Font::FromBytes(c.data, c.face);
    // Must stop the test when a font was made after all, since there is then no error to read
    // below.
    ASSERT_FALSE(font) << c.name;
    EXPECT_NE(font.error().message.find(c.expected), std::string::npos)
        << c.name << ": " << font.error().message;
  }
  auto missing = Font::Load("/nonexistent/font.ttf");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message.find("/nonexistent/font.ttf"), std::string::npos) << missing.error().message;
}

TEST(Font, MetricsAndKerningScaleWithThePixelSize) {
  FontRegistry* fonts = test::SharedCjkFonts();
  ASSERT_NE(fonts, nullptr);
  Font& font = *fonts->Default();
  // The collection's faces are 1000 units to the em: ascent 1160, descent -288.
  const FontMetrics metrics = font.Metrics(100);
  // 1160 units at 100 pixels to 1000 units is 116; the descent lies below the baseline and is
  // therefore negative.
  EXPECT_NEAR(metrics.ascent, 116.0f, 0.01f);
  EXPECT_NEAR(metrics.descent, -28.8f, 0.01f);
  // The descent is subtracted, so the two add up: 116 + 28.8 = 144.8.
  EXPECT_NEAR(metrics.LineHeight(), 144.8f, 0.01f);
  // The pair is moved together by 74 units of 1000, so twice the pixel size gives twice the shift.
  EXPECT_NEAR(font.Kerning(U'T', U'o', 100), -7.4f, 0.01f);
  EXPECT_NEAR(font.Kerning(U'T', U'o', 200), -14.8f, 0.01f);
  EXPECT_EQ(font.Kerning(U'H', U'H', 100), 0.0f);
  // The second character has no glyph in this font; that has to give no kerning rather than an
  // error.
  EXPECT_EQ(font.Kerning(U'T', 0x10FFFD, 100), 0.0f);
  EXPECT_GT(font.GlyphAdvance(font.GlyphIndex(U'가'), 20), 15.0f);
  EXPECT_TRUE(font.HasGlyph(U'한'));
  EXPECT_TRUE(font.HasGlyph(U'の'));
  EXPECT_FALSE(font.HasGlyph(0x10FFFD));
}

TEST(Font, GlyphPicturesAreCachedPerSize) {
  auto loaded = Font::Load(test::kLatinFontPath);
  ASSERT_TRUE(loaded) << loaded.error().message;
  const auto font = std::move(loaded).value();
  const int glyph = font->GlyphIndex(U'A');
  const GlyphImage& small = font->Glyph(glyph, 12);
  const GlyphImage& again = font->Glyph(glyph, 12);
  const GlyphImage& large = font->Glyph(glyph, 48);
  // Comparing addresses shows that the second request was served from the cache, not drawn again
  // to an equal picture.
  EXPECT_EQ(&small, &again);
  // small is read after the larger picture was added, so a growing cache must not move the
  // pictures it has handed out.
  EXPECT_TRUE(small.visible);
  // Four times the pixel size should give about four times the height; 3 leaves room for rounding
  // to whole pixels.
  EXPECT_GT(large.box.height, small.box.height * 3.0f);
  // A space, a size of zero, a glyph number out of range and an enormous size all give a picture
  // that is not visible, so callers need no check of their own first.
  EXPECT_FALSE(font->Glyph(font->GlyphIndex(U' '), 12).visible);
  EXPECT_FALSE(font->Glyph(glyph, 0).visible);
  EXPECT_FALSE(font->Glyph(1 << 30, 12).visible);
  EXPECT_FALSE(font->Glyph(glyph, 1 << 30).visible);
}

TEST(Font, GlyphTooLargeForTheAtlasIsSkippedWithOneWarning) {
  auto loaded = Font::Load(test::kLatinFontPath);
  ASSERT_TRUE(loaded) << loaded.error().message;
  const auto font = std::move(loaded).value();
  LogCapture log;
  Log::SetEcho(false);
  const GlyphImage& huge = font->Glyph(font->GlyphIndex(U'W'), 4000);
  // A second glyph that is too large as well, so the single warning below holds for the font and
  // not for each glyph.
  font->Glyph(font->GlyphIndex(U'M'), 4000);
  Log::SetEcho(true);
  EXPECT_FALSE(huge.visible);
  // The advance is still worked out, so the text after a skipped glyph keeps its place.
  EXPECT_GT(huge.advance, 1000.0f);
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  // The size is refused before the atlas opens a page for it.
  EXPECT_EQ(font->Atlas().PageCount(), 0u);
}

}  // namespace
}  // namespace eng
