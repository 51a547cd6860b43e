/*
 * Checks that BoundsOfCorners gives the upright rectangle around four corners, whatever order they
 * come in.
 */
#include "engine/core/rect.h"
#include "engine/core/vec.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(BoundsOfCorners, HoldsTurnedAndFlippedQuads) {
  struct Case {
    const char* name;
    std::array<Vec2, 4> corners;
    Rect expected;
  };
  // Expected values are x, y, width and height: the quarter turn reaches from -1 to 1 both ways,
  // hence {-1, -1, 2, 2}.
  for (const Case& c : {
           Case{"upright", {{{1, 2}, {4, 2}, {4, 7}, {1, 7}}}, {1, 2, 3, 5}},
           Case{"flipped both ways", {{{4, 7}, {1, 7}, {1, 2}, {4, 2}}}, {1, 2, 3, 5}},
           Case{"turned a quarter", {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}}, {-1, -1, 2, 2}},
           Case{"collapsed to a point", {{{3, 3}, {3, 3}, {3, 3}, {3, 3}}}, {3, 3, 0, 0}},
       }) {
    EXPECT_EQ(BoundsOfCorners(c.corners), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace eng
