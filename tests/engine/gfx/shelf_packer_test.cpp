#include "engine/gfx/shelf_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace eng {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b, int gap) {
  return a.x < b.xMax() + gap && b.x < a.xMax() + gap && a.y < b.yMax() + gap && b.y < a.yMax() + gap;
}

TEST(ShelfPacker, PlacesWithoutOverlapInsideThePageUntilFull) {
  ShelfPacker packer(128, 128);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(3, 20);
  std::vector<PixelRect> placed;
  for (int i = 0; i < 1000; ++i) {
    const auto rect = packer.Insert(side(random), side(random));
    if (!rect) continue;
    EXPECT_GE(rect->x, 1);
    EXPECT_GE(rect->y, 1);
    EXPECT_LE(rect->xMax(), 127);
    EXPECT_LE(rect->yMax(), 127);
    for (const PixelRect& other : placed) ASSERT_FALSE(Overlap(*rect, other, 1));
    placed.push_back(*rect);
  }
  EXPECT_GT(placed.size(), 30u);
  EXPECT_FALSE(packer.Insert(200, 4));
  EXPECT_FALSE(packer.Insert(0, 4));
}

TEST(ShelfPacker, UsesRoomLeftOnTallShelvesOnceThePageIsFull) {
  ShelfPacker packer(64, 64, 0);
  ASSERT_TRUE(packer.Insert(10, 60));
  ASSERT_TRUE(packer.Insert(10, 4));   // a new shelf for the short one
  EXPECT_TRUE(packer.Insert(50, 4));   // still fits next to it
  EXPECT_TRUE(packer.Insert(50, 30));  // no room for a shelf: the tall one takes it
}

}  // namespace
}  // namespace eng
