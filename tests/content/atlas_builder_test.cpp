/*
 * Feeds small generated pictures to AtlasBuilder and reads them back by name through SpriteAtlas,
 * once from pages in memory and once from files in a temporary folder. Each pixel encodes its own
 * position, so the comparison catches shifted, mirrored or swapped copies. A last test covers the
 * pictures that Add must turn down.
 */
#include "tools/content_builder/atlas_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/gfx/sprite_atlas.h"
#include "tests/support/temp_folder.h"
#include "tools/content_builder/content_error.h"

namespace content {
namespace {

// A picture whose every pixel tells where it is, so a misplaced copy shows.
eng::Image Picture(int width, int height, std::uint8_t tag) {
  // Red holds the tag that tells pictures apart, green and blue hold x and y. The coordinates are
  // cut to bytes, so sides must stay within 256 pixels for positions to be unique.
  eng::Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.SetPixel(x, y, {tag, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255});
  return image;
}

// A failed ASSERT leaves only this helper, and the calling test goes on to its next sprite. The
// sizes are checked before the pixels, so the loops never run past the sprite's rectangle.
void ExpectSpriteShows(const eng::SpriteAtlas& atlas, const std::string& name, const eng::Image& expected) {
  const auto sprite = atlas.Find(name);
  ASSERT_TRUE(sprite.has_value()) << name;
  const eng::Image& page = sprite->texture->Pixels();
  ASSERT_EQ(sprite->rect.width, static_cast<float>(expected.Width())) << name;
  ASSERT_EQ(sprite->rect.height, static_cast<float>(expected.Height())) << name;
  const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      ASSERT_EQ(page.GetPixel(x0 + x, y0 + y), expected.GetPixel(x, y)) << name << " at " << x << "," << y;
  // The edge is repeated around the sprite, so smooth sampling never reads past it.
  EXPECT_EQ(page.GetPixel(x0 - 1, y0), expected.GetPixel(0, 0)) << name;
  // This is the pixel diagonally beyond the last corner; with the left neighbour above, it shows
  // that the border exists on both sides and at the corner.
  EXPECT_EQ(page.GetPixel(x0 + expected.Width(), y0 + expected.Height()),
            expected.GetPixel(expected.Width() - 1, expected.Height() - 1)) << name;
}

TEST(AtlasBuilderTest, PacksPicturesOntoPagesThatGiveThemBackByName) {
  AtlasBuilder builder("kit", 3.0f, 64);
  const eng::Image face = Picture(30, 20, 1), dot = Picture(8, 8, 2), wide = Picture(50, 40, 3);
  builder.Add("face", face, {6, 5, 4, 3});
  builder.Add("dot", dot);
  builder.Add("wide", wide);
  AtlasBuilder::Packed packed = builder.Pack();
  EXPECT_EQ(packed.pages.size(), 2u) << "the wide picture leaves no room for the face on a 64-pixel page";
  for (const eng::Image& page : packed.pages) {
    EXPECT_LE(page.Width(), 64);
    EXPECT_LE(page.Height(), 64);
  }

  // The atlas is built from the index after a trip through JSON, so a field lost in writing or
  // reading shows up in the sprite checks too.
  auto index = eng::AtlasIndex::FromJson(packed.index.ToJson());
  ASSERT_TRUE(index.ok()) << index.error().message;
  EXPECT_EQ(index.value(), packed.index);
  // Moves out both the index and the pages, so the checks on them have to come before this line.
  auto atlas = eng::SpriteAtlas::FromPages(std::move(index).value(), std::move(packed.pages));
  ASSERT_TRUE(atlas.ok()) << atlas.error().message;
  ExpectSpriteShows(atlas.value(), "face", face);
  ExpectSpriteShows(atlas.value(), "dot", dot);
  ExpectSpriteShows(atlas.value(), "wide", wide);
  // Four different values, so two swapped sides would be noticed.
  EXPECT_EQ(atlas.value().Find("face")->border, (eng::SpriteBorder{6, 5, 4, 3}));
  EXPECT_TRUE(atlas.value().Find("dot")->border.IsZero());
  EXPECT_FALSE(atlas.value().Find("missing").has_value());
  EXPECT_EQ(atlas.value().pixelsPerUnit(), 3.0f);
}

TEST(AtlasBuilderTest, WritesPagesAndIndexThatLoadFromTheResourceFolder) {
  eng::testing::TempFolder out;
  // The first file is a stale page with a number this small atlas does not reach. The second also
  // starts with "kit_" but belongs to the atlas "kit_big", so clearing by that prefix alone would
  // delete too much.
  out.Write("Atlases/kit_7.png", "left over from a bigger atlas");
  out.Write("Atlases/kit_big_0.png", "another atlas's page");
  AtlasBuilder builder("kit", 2.0f);
  builder.Add("a", Picture(10, 12, 1));
  builder.Add("b", Picture(4, 4, 2), {1, 1, 1, 1});
  builder.Write(out.path().string());
  EXPECT_FALSE(std::filesystem::exists(out / "Atlases/kit_7.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "Atlases/kit_big_0.png"));

  // Stands in for the game's resource reader: paths are relative to the output folder, bytes are
  // read untranslated, and a missing file is an error value rather than an exception.
  const auto read = [&](const std::string& path) -> eng::Result<std::vector<std::uint8_t>> {
    std::ifstream file(out / path, std::ios::binary);
    if (!file) return eng::Error{"no file " + path};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
  };
  auto atlas = eng::SpriteAtlas::Load("Atlases/kit.json", read);
  ASSERT_TRUE(atlas.ok()) << atlas.error().message;
  ExpectSpriteShows(atlas.value(), "a", Picture(10, 12, 1));
  EXPECT_EQ(atlas.value().pages().size(), 1u);
}

// One case each: a name already taken, a picture without pixels, a width of 40 on a 32-pixel page,
// and borders of 3 + 3 = 6 on a picture only 4 pixels across.
TEST(AtlasBuilderTest, RefusesPicturesItCannotPlace) {
  AtlasBuilder builder("kit", 1.0f, 32);
  builder.Add("a", Picture(4, 4, 1));
  EXPECT_THROW(builder.Add("a", Picture(4, 4, 1)), ContentError);
  EXPECT_THROW(builder.Add("empty", eng::Image()), ContentError);
  EXPECT_THROW(builder.Add("huge", Picture(40, 4, 1)), ContentError);
  EXPECT_THROW(builder.Add("thick", Picture(4, 4, 1), {3, 0, 3, 0}), ContentError);
}

}  // namespace
}  // namespace content
