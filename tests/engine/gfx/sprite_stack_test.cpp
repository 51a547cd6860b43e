/*
 * Builds stacked sprites from entries of a width, a height and a picture-making callback, then
 * reads the shared texture back texel by texel. The callbacks count their runs, which lets a test
 * tell when pixels are made. Reading Pixels() is what runs them, so the check for zero runs has to
 * come before it.
 */
#include "engine/gfx/sprite_stack.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// One corner of another colour gives the copy a direction: flipped or shifted by a pixel, it no
// longer matches.
Image Filled(int width, int height, Rgba8 inside, Rgba8 corner) {
  Image picture(width, height, inside);
  picture.SetPixel(0, 0, corner);
  return picture;
}

TEST(StackOnOneTexture, PicturesShareOneTextureAndKeepTheirPixelsWithRepeatedEdges) {
  int drawn = 0;
  const std::vector<Sprite> sprites = StackOnOneTexture({
      {3, 2, [&] { ++drawn; return Filled(3, 2, {255, 0, 0, 255}, {0, 0, 255, 128}); }},
      {0, 4, [&] { ++drawn; return Image(1, 1); }},
      {5, 4, [&] { ++drawn; return Filled(5, 4, {0, 255, 0, 255}, {9, 9, 9, 9}); }},
  });
  ASSERT_EQ(sprites.size(), 3u);
  // The entry of width 0 still takes its place in the result, so indices match the input.
  EXPECT_FALSE(sprites[1].texture) << "a picture without area";
  ASSERT_TRUE(sprites[0].texture);
  EXPECT_EQ(sprites[0].texture, sprites[2].texture);
  EXPECT_EQ(drawn, 0) << "nothing is drawn before the pixels are needed";
  EXPECT_EQ(sprites[0].rect.size(), (Vec2{3, 2}));
  EXPECT_EQ(sprites[2].rect.size(), (Vec2{5, 4}));

  const Image& sheet = sprites[0].texture->Pixels();
  // Two runs for three entries: the one without area is never asked for its picture.
  EXPECT_EQ(drawn, 2);
  for (int s : {0, 2}) {
    const Rect r = sprites[static_cast<std::size_t>(s)].rect;
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const Rgba8 corner = sheet.GetPixel(x0, y0);
    EXPECT_EQ(corner, s == 0 ? (Rgba8{0, 0, 255, 128}) : (Rgba8{9, 9, 9, 9}));
    // The ring around the picture repeats its edge: the corner shows below, left and diagonally.
    EXPECT_EQ(sheet.GetPixel(x0 - 1, y0), corner);
    EXPECT_EQ(sheet.GetPixel(x0, y0 - 1), corner);
    EXPECT_EQ(sheet.GetPixel(x0 - 1, y0 - 1), corner);
    const Rgba8 inside = sheet.GetPixel(x0 + 1, y0 + 1);
    // xMax and yMax lie one past the picture, so this texel belongs to the ring beyond the
    // top-right corner.
    EXPECT_EQ(sheet.GetPixel(static_cast<int>(r.xMax()), static_cast<int>(r.yMax())), inside);
  }
  // The two pictures and their rings do not overlap.
  EXPECT_LE(sprites[0].rect.yMax() + 1, sprites[2].rect.y - 1);
}

TEST(StackOnOneTexture, APictureOfOtherSidesThanSaidIsLeftTransparent) {
  const std::vector<Sprite> sprites = StackOnOneTexture({{4, 4, [] { return Image(2, 2, {255, 255, 255, 255}); }}});
  ASSERT_TRUE(sprites[0].texture);
  // The callback's opaque white would read 255 here.
  EXPECT_EQ(sprites[0].texture->Pixels().GetPixel(2, 2).a, 0);
}

}  // namespace
}  // namespace eng
