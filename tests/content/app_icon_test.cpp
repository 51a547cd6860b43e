#include "tools/content_builder/app_icon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool IsTileBlue(eng::Rgba8 p) { return p.b > p.r + 60 && p.b > p.g + 30; }

// A home screen may cut any shape out of the maskable icon: it must fill the whole square,
// and the picture must stay inside the middle circle, four fifths of the side across.
TEST(AppIconTest, MaskableFillsTheSquareAndKeepsThePictureInTheSafeCircle) {
  for (const int side : {48, 192, 512}) {
    const eng::Image icon = content::DrawAppIcon(side, content::IconShape::Maskable);
    const float centre = static_cast<float>(side) / 2, safe = 0.4f * static_cast<float>(side);
    int pictureInside = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const eng::Rgba8 p = icon.GetPixel(x, y);
        ASSERT_EQ(p.a, 255) << side << ": " << x << "," << y;
        const float distance = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
        if (distance > safe)
          ASSERT_TRUE(IsTileBlue(p)) << side << ": the picture reaches " << x << "," << y;
        else if (!IsTileBlue(p))
          ++pictureInside;
      }
    }
    EXPECT_GT(pictureInside, side * side / 8) << side;
  }
}

TEST(AppIconTest, RoundedLeavesTheCornersClear) {
  const eng::Image icon = content::DrawAppIcon(192);
  const int corners[][2] = {{0, 0}, {191, 0}, {0, 191}, {191, 191}};
  for (const auto& c : corners) EXPECT_EQ(icon.GetPixel(c[0], c[1]).a, 0) << c[0] << "," << c[1];
  EXPECT_EQ(icon.GetPixel(96, 96).a, 255);
}

}  // namespace
