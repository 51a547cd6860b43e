#include "nonogram/colour_contrast.h"

#include <gtest/gtest.h>

namespace nonogram {
namespace {

constexpr Rgb kWhite{255, 255, 255};

TEST(ColourContrast, RatiosRunFromOneToTwentyOne) {
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhite, {0, 0, 0}), 21.0, 1e-9);  // either order
  EXPECT_NEAR(ContrastRatio({118, 118, 118}, kWhite), 4.54, 0.01);
}

// Pale colours come out just dark enough, with their hue; dark ones stay as they are.
TEST(ColourContrast, PaleColoursAreDarkenedJustToTheRatio) {
  const struct {
    Rgb colour;
    bool changes;
  } cases[] = {
      {{255, 255, 255}, true}, {{255, 200, 61}, true}, {{131, 203, 255}, true},
      {{244, 244, 244}, true}, {{218, 23, 81}, false}, {{30, 90, 160}, false},
  };
  for (const auto& c : cases) {
    const Rgb dark = DarkenedToContrast(c.colour, kWhite, kMinCellContrast);
    EXPECT_GE(ContrastRatio(dark, kWhite), kMinCellContrast) << int(c.colour.r) << "," << int(c.colour.g);
    EXPECT_EQ(dark == c.colour, !c.changes) << int(c.colour.r) << "," << int(c.colour.g);
    if (!c.changes) continue;
    EXPECT_LT(ContrastRatio(dark, kWhite), kMinCellContrast + 0.15);  // no darker than needed
    // The brightest channel stays the brightest.
    EXPECT_EQ(c.colour.r >= c.colour.b, dark.r >= dark.b);
  }
}

}  // namespace
}  // namespace nonogram
