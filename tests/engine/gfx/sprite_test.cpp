/*
 * Checks how a sprite's pixel rect becomes texture coordinates, and how SliceNine cuts a bordered
 * sprite into pieces that pair a screen rect with a uv rect. The tests share one sprite with four
 * different border widths, so swapped sides show up in the numbers.
 */
#include "engine/gfx/sprite.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

Sprite BorderedSprite() {
  Sprite sprite;
  sprite.texture = std::make_shared<Texture>(100, 50);
  sprite.rect = {20, 10, 40, 20};
  // Left, bottom, right, top.
  sprite.border = {4, 2, 6, 8};
  return sprite;
}

TEST(Sprite, UvIsTheRectInTextureUnits) {
  const Sprite sprite = BorderedSprite();
  // 20/100 and 10/50 give the origin, 40/100 and 20/50 the size. Without a texture to divide by,
  // the whole unit square comes back.
  EXPECT_EQ(sprite.Uv(), (Rect{0.2f, 0.2f, 0.4f, 0.4f}));
  EXPECT_EQ(Sprite::Whole(sprite.texture).rect, (Rect{0, 0, 100, 50}));
  EXPECT_EQ(Sprite{}.Uv(), (Rect{0, 0, 1, 1}));
}

TEST(SliceNine, CornersKeepTheirSizeEdgesAndCentreStretch) {
  const auto pieces = SliceNine(BorderedSprite(), {0, 0, 200, 100});
  // Pieces run row by row from the bottom left, so 0, 4 and 8 are corner, centre and opposite
  // corner.
  ASSERT_EQ(pieces.size(), 9u);
  // Bottom-left corner: 4 × 2 pixels of screen, the same texels.
  EXPECT_EQ(pieces[0].screen, (Rect{0, 0, 4, 2}));
  EXPECT_FLOAT_EQ(pieces[0].uv.x, 0.2f);
  EXPECT_FLOAT_EQ(pieces[0].uv.width, 0.04f);
  EXPECT_FLOAT_EQ(pieces[0].uv.height, 0.04f);
  // Centre: everything between the borders.
  EXPECT_EQ(pieces[4].screen, (Rect{4, 2, 190, 90}));
  // The centre starts at (20 + 4) / 100 and ends at (60 - 6) / 100.
  EXPECT_FLOAT_EQ(pieces[4].uv.x, 0.24f);
  EXPECT_FLOAT_EQ(pieces[4].uv.xMax(), 0.54f);
  // Top-right corner.
  EXPECT_EQ(pieces[8].screen, (Rect{194, 92, 6, 8}));
  EXPECT_FLOAT_EQ(pieces[8].uv.xMax(), 0.6f);
  EXPECT_FLOAT_EQ(pieces[8].uv.yMax(), 0.6f);
}

TEST(SliceNine, BordersShrinkWhenTheTargetIsTooSmallAndScaleOtherwise) {
  // 5 px wide for 10 px of left and right border: each shrinks by half, no centre column.
  const auto small = SliceNine(BorderedSprite(), {0, 0, 5, 100});
  // Two columns are left in each of the three rows.
  ASSERT_EQ(small.size(), 6u);
  EXPECT_FLOAT_EQ(small[0].screen.width, 2.0f);
  EXPECT_FLOAT_EQ(small[1].screen.width, 3.0f);

  const auto doubled = SliceNine(BorderedSprite(), {0, 0, 200, 100}, 2.0f);
  // The scale enlarges the border on screen only; its texels stay 4 of 100.
  EXPECT_EQ(doubled[0].screen, (Rect{0, 0, 8, 4}));
  EXPECT_FLOAT_EQ(doubled[0].uv.width, 0.04f);

  // The last argument leaves out the centre piece.
  EXPECT_EQ(SliceNine(BorderedSprite(), {0, 0, 200, 100}, 1.0f, false).size(), 8u);
}

TEST(SliceNine, SpriteWithoutBorderIsOnePiece) {
  Sprite sprite = BorderedSprite();
  sprite.border = {};
  const auto pieces = SliceNine(sprite, {5, 5, 10, 10});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0], (SpritePiece{{5, 5, 10, 10}, sprite.Uv()}));
  EXPECT_TRUE(SliceNine(sprite, {5, 5, 0, 10}).empty());
}

}  // namespace
}  // namespace eng
