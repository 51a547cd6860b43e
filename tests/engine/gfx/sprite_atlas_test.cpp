/*
 * Checks how a sprite atlas is built from a JSON index and its page pictures, and at which stage
 * each kind of damage is noticed. The index is parsed first, on its own; sprite rectangles are
 * held against the page sizes once the pages are known. Load does both through a reader function
 * that the tests replace with a lambda, so no files are needed. It checks the pages' data at once
 * but leaves decoding until pixels are asked for.
 */
#include "engine/gfx/sprite_atlas.h"

#include <gtest/gtest.h>

#include "engine/gfx/image.h"

namespace eng {
namespace {

TEST(SpriteAtlasTest, ADamagedIndexIsRefusedWithTheReason) {
  // Shared by the sprite cases, so that the page list is sound and only the sprite can be at
  // fault. It lists one page, which makes 0 the sole valid page number; in the border case, 3 + 3
  // = 6 exceeds the sprite's side of 4.
  const std::string page = R"("pages": ["kit_0.png"])";
  struct Case {
    std::string json;
    std::string reason;
  };
  const Case cases[] = {
      {"[1, 2]", "not a JSON object"},
      {R"({"pages": []})", "\"pages\""},
      {R"({"pages": ["../secret.png"], "sprites": {}})", "plain file name"},
      {"{" + page + R"(, "sprites": {"a": {"page": 1, "rect": [0, 0, 4, 4]}}})", "\"page\""},
      {"{" + page + R"(, "sprites": {"a": {"rect": [0, 0, 0, 4]}}})", "empty"},
      {"{" + page + R"(, "sprites": {"a": {"rect": [0, 0, 4.5, 4]}}})", "whole numbers"},
      {"{" + page + R"(, "sprites": {"a": {"rect": [0, 0, 4, 4], "border": [3, 0, 3, 0]}}})", "wider"},
      {"{" + page + R"(, "pixelsPerUnit": 0, "sprites": {}})", "pixelsPerUnit"},
  };
  for (const Case& c : cases) {
    auto index = AtlasIndex::FromJson(c.json);
    ASSERT_FALSE(index.ok()) << c.json;
    EXPECT_NE(index.error().message.find(c.reason), std::string::npos) << index.error().message;
  }
}

TEST(SpriteAtlasTest, ASpriteReachingPastItsPageIsRefused) {
  auto index = AtlasIndex::FromJson(R"({"pages": ["p.png"], "sprites": {"a": {"rect": [4, 0, 8, 8]}}})");
  // The index alone cannot tell how large the page is, so parsing succeeds. The fault shows
  // against the 8 by 8 picture, as 4 + 8 = 12.
  ASSERT_TRUE(index.ok());
  auto atlas = SpriteAtlas::FromPages(index.value(), {Image(8, 8)});
  ASSERT_FALSE(atlas.ok());
  EXPECT_NE(atlas.error().message.find("past the edge"), std::string::npos);
}

TEST(SpriteAtlasTest, LoadNamesTheFileThatFailed) {
  const auto read = [](const std::string& path) -> Result<std::vector<std::uint8_t>> {
    if (path == "Atlases/kit.json") {
      const std::string json = R"({"pages": ["kit_0.png"], "sprites": {}})";
      return std::vector<std::uint8_t>(json.begin(), json.end());
    }
    return Error{"no file " + path};
  };
  auto atlas = SpriteAtlas::Load("Atlases/kit.json", read);
  ASSERT_FALSE(atlas.ok());
  // The page name is looked up in the index's own folder, and the reader's message is kept behind
  // the index path.
  EXPECT_EQ(atlas.error().message, "Atlases/kit.json: no file Atlases/kit_0.png");
}

TEST(SpriteAtlasTest, PagesAreDecodedOnlyWhenTheirPixelsAreNeeded) {
  Image page(4, 2, Rgba8{10, 20, 30, 255});
  // One odd pixel in the top right corner makes the later comparison notice flipped rows or
  // columns.
  page.SetPixel(3, 1, Rgba8{200, 0, 0, 255});
  const std::vector<std::uint8_t> png = EncodePng(page);
  const auto read = [&](const std::string& path) -> Result<std::vector<std::uint8_t>> {
    if (path == "Atlases/kit.json") {
      const std::string json = R"({"pages": ["kit_0.png"], "sprites": {"dot": {"rect": [3, 1, 1, 1]}}})";
      return std::vector<std::uint8_t>(json.begin(), json.end());
    }
    return png;
  };
  auto atlas = SpriteAtlas::Load("Atlases/kit.json", read);
  ASSERT_TRUE(atlas.ok()) << atlas.error().message;
  const Texture& texture = *atlas.value().pages()[0];
  EXPECT_EQ(texture.Width(), 4);
  // Must come before Pixels(), which triggers the decoding. The width above is already known
  // without it.
  EXPECT_FALSE(texture.HoldsPixels());
  EXPECT_EQ(texture.Pixels(), page);
  // Exactly one run: neither Load nor the size query counted as a decode.
  EXPECT_EQ(texture.SourceRuns(), 1u);
}

TEST(SpriteAtlasTest, APageThatIsNoPictureIsRefusedAtLoad) {
  const auto read = [](const std::string& path) -> Result<std::vector<std::uint8_t>> {
    if (path == "Atlases/kit.json") {
      const std::string json = R"({"pages": ["kit_0.png"], "sprites": {}})";
      return std::vector<std::uint8_t>(json.begin(), json.end());
    }
    // Late decoding must not delay this error: Load itself has to recognise that these bytes are
    // no PNG.
    return std::vector<std::uint8_t>{'n', 'o', 'p', 'e'};
  };
  auto atlas = SpriteAtlas::Load("Atlases/kit.json", read);
  ASSERT_FALSE(atlas.ok());
  EXPECT_NE(atlas.error().message.find("Atlases/kit.json: kit_0.png: not a readable PNG"), std::string::npos)
      << atlas.error().message;
}

}  // namespace
}  // namespace eng
