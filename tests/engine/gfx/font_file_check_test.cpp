/*
 * Runs the font checks on installed system fonts and on damaged copies, made by cutting a file
 * short or overwriting header bytes. Intact fonts must pass, and damaged ones must be refused with
 * a readable reason. The damaged cases go through Font::FromBytes, so they test the refusal as
 * font loading gives it.
 */
#include "engine/gfx/font_file_check.h"

#include <gtest/gtest.h>

#include "engine/gfx/font.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/read_file.h"

namespace eng {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// ADD_FAILURE marks the test failed without stopping it, so a missing file yields an empty vector
// here.
std::vector<std::uint8_t> Read(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) ADD_FAILURE() << "missing font " << path;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

// Takes its own copy of the bytes, because FromBytes wants them shared and read-only while the
// callers go on using theirs.
Result<std::unique_ptr<Font>> Open(std::vector<std::uint8_t> bytes, int face) {
  return Font::FromBytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), face);
}

TEST(FontFileCheckTest, TheFontsTheGameShipsWithPass) {
  const auto cjk = Read(std::string(kSystemCjkFontPath));
  ASSERT_EQ(CheckFontCollection(cjk).value(), 10);
  for (int face = 0; face < 10; ++face) EXPECT_TRUE(CheckFontFace(cjk, face).ok()) << face;
  EXPECT_TRUE(CheckFontFace(Read(kLatinFont), 0).ok());
}

// Each was a crash or an abort inside the font library before the check.
TEST(FontFileCheckTest, DamagedCollectionsAreRefusedWithAReason) {
  const auto cjk = Read(std::string(kSystemCjkFontPath));
  auto manyFonts = std::vector<std::uint8_t>(cjk.begin(), cjk.begin() + 4096);
  // Bytes 8 to 11 of a collection hold its font count, high byte first, so 7F FF FF FF claims
  // 2147483647.
  manyFonts[8] = 0x7F, manyFonts[9] = manyFonts[10] = manyFonts[11] = 0xFF;
  auto faceOutside = cjk;
  faceOutside[12] = 0x7F;  // the first face's offset far past the end
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Eleven bytes is one short of the 12-byte collection header.
  const Case cases[] = {
      {"cut to 1 MiB", {cjk.begin(), cjk.begin() + (1 << 20)}, "table lies outside the file"},
      {"cut to 100 kB", {cjk.begin(), cjk.begin() + 100000}, "table lies outside the file"},
      {"2^31 fonts claimed", manyFonts, "claims 2147483647 fonts"},
      {"a face outside the file", faceOutside, "lies outside the file"},
      {"eleven bytes", {cjk.begin(), cjk.begin() + 11}, "too short"},
  };
  for (const Case& c : cases) {
    const auto font = Open(c.bytes, 0);
    ASSERT_FALSE(font) << c.what;
    EXPECT_NE(font.error().message.find(c.reason), std::string::npos)
        << c.what << ": " << font.error().message;
    // Listing the faces gives no reason; it answers damaged bytes with an empty list.
    EXPECT_TRUE(ListFontFaces(c.bytes).empty()) << c.what;
  }
}

// Every cut of a TrueType font either loads whole or is refused; what loads can draw.
TEST(FontFileCheckTest, CutsOfATrueTypeFontLoadOrAreRefused) {
  const auto latin = Read(kLatinFont);
  // Adding 1 keeps the step above zero for any file size, and the loop tries at most 97 cuts.
  for (std::size_t length = 0; length < latin.size(); length += latin.size() / 97 + 1) {
    std::vector<std::uint8_t> cut(latin.begin(), latin.begin() + static_cast<long>(length));
    if (auto opened = Open(cut, 0)) {
      Font& font = *opened.value();
      // Drawing reaches glyph data that loading may not have touched. The results are dropped,
      // since returning at all is what counts. The range also includes the literal's closing zero,
      // so character 0 is asked for too.
      for (char32_t c : U"Ag\u00e9\u2713") (void)font.Glyph(font.GlyphIndex(c), 24);
    } else {
      EXPECT_FALSE(opened.error().message.empty()) << length;
    }
  }
}

}  // namespace
}  // namespace eng
