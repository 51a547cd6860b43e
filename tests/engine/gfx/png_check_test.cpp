// A PNG file checked whole without decoding: cut files, changed bytes and files that are
// no PNG are found; a sound file passes, trailing bytes after its end included.
#include "engine/gfx/png_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/image.h"

namespace eng {
namespace {

std::vector<std::uint8_t> SmallPng() {
  Image picture(7, 3);
  picture.SetPixel(2, 1, Rgba8{255, 0, 0, 255});
  return EncodePng(picture);
}

TEST(PngCheckTest, ASoundFilePasses) {
  std::vector<std::uint8_t> png = SmallPng();
  EXPECT_TRUE(CheckPngChunks(png).ok());
  png.insert(png.end(), {1, 2, 3});  // decoders never read past the end marker
  EXPECT_TRUE(CheckPngChunks(png).ok());
}

TEST(PngCheckTest, DamageIsFoundAndNamed) {
  const std::vector<std::uint8_t> png = SmallPng();
  auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(size)); };
  auto flipped = [&](std::size_t at) {
    std::vector<std::uint8_t> bytes = png;
    bytes[at] ^= 0x40;
    return bytes;
  };
  std::vector<std::uint8_t> noData = cut(33);  // the header, then straight to the end marker
  const std::vector<std::uint8_t> end(png.end() - 12, png.end());
  noData.insert(noData.end(), end.begin(), end.end());
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "not a PNG file"},
      {"a JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1}, "not a PNG file"},
      {"only the signature", cut(8), "cut short at chunk 1"},
      {"cut in the header", cut(20), "cut short in chunk 1"},
      {"cut in the data", cut(png.size() - 20), "cut short in chunk 2"},
      {"without the end marker", cut(png.size() - 12), "cut short at chunk"},
      {"a byte of the header changed", flipped(20), "chunk 1 (IHDR) is damaged"},
      {"a byte of the data changed", flipped(45), "chunk 2 (IDAT) is damaged"},
      {"no image data", noData, "no image data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Status checked = CheckPngChunks(c.bytes);
    ASSERT_FALSE(checked.ok());
    EXPECT_NE(checked.error().message.find(c.reason), std::string::npos) << checked.error().message;
  }
}

}  // namespace
}  // namespace eng
