/*
 * Checks the quads that image fills, nine-slice sprites and aspect fitting produce, without
 * drawing anything. The functions append to a vector or return a rectangle, and the tests compare
 * positions, texture coordinates and total area with values worked out by hand. Everything is laid
 * into the same area of 200 by 100, whose unequal sides make a mix-up of width and height visible.
 */
#include "engine/core/rect.h"
#include "engine/widgets/image_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/widgets/ui_quad.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

// Takes corner 0 as the lower left and corner 2 as the one opposite, which holds for upright quads
// only.
Rect BoundsOf(const UiQuad& q) { return {q.corners[0].x, q.corners[0].y,
                                         q.corners[2].x - q.corners[0].x,
                                         q.corners[2].y - q.corners[0].y}; }

// Overlaps count twice, so the sum matches the filled area only if the quads neither overlap nor
// leave gaps.
float AreaOf(const std::vector<UiQuad>& quads) {
  float area = 0;
  for (const UiQuad& q : quads) area += BoundsOf(q).width * BoundsOf(q).height;
  return area;
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float e = 1e-4f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.xMax() <= outer.xMax() + e &&
         inner.yMax() <= outer.yMax() + e;
}

const Rect kArea{0, 0, 200, 100};
// With half a texture, a fill that ignored the offset or the width of the uv rectangle would give
// wrong numbers.
const Rect kUv{0.5f, 0, 0.5f, 1};  // the right half of a texture

TEST(ImageGeometryTest, LinearFillsKeepTheShareFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect area, uv;
  };
  // Area and uv are cut by the same share. A quarter from the right starts at x 150, and its uv at
  // 0.5 + 0.75 * 0.5 = 0.875 with a width of 0.25 * 0.5 = 0.125.
  const Case cases[] = {
      {FillMethod::Horizontal, static_cast<int>(FillOrigin::Left), 0.25f, {0, 0, 50, 100},
       {0.5f, 0, 0.125f, 1}},
      {FillMethod::Horizontal, static_cast<int>(FillOrigin::Right), 0.25f, {150, 0, 50, 100},
       {0.875f, 0, 0.125f, 1}},
      {FillMethod::Vertical, static_cast<int>(FillOrigin::Bottom), 0.5f, {0, 0, 200, 50},
       {0.5f, 0, 0.5f, 0.5f}},
      {FillMethod::Vertical, static_cast<int>(FillOrigin::Top), 0.1f, {0, 90, 200, 10},
       {0.5f, 0.9f, 0.5f, 0.1f}},
  };
  for (const Case& c : cases) {
    std::vector<UiQuad> out;
    AppendFilledQuads(out, kArea, kUv, Color::White(), nullptr, {c.method, c.origin, c.amount});
    ASSERT_EQ(out.size(), 1u);
    const Rect got = BoundsOf(out[0]);
    EXPECT_NEAR(got.x, c.area.x, 1e-3f);
    EXPECT_NEAR(got.y, c.area.y, 1e-3f);
    EXPECT_NEAR(got.width, c.area.width, 1e-3f);
    EXPECT_NEAR(got.height, c.area.height, 1e-3f);
    EXPECT_NEAR(out[0].uv.x, c.uv.x, 1e-5f);
    EXPECT_NEAR(out[0].uv.y, c.uv.y, 1e-5f);
    EXPECT_NEAR(out[0].uv.width, c.uv.width, 1e-5f);
    EXPECT_NEAR(out[0].uv.height, c.uv.height, 1e-5f);
  }
  std::vector<UiQuad> none;
  // An amount of zero appends nothing, not even a quad without size.
  AppendFilledQuads(none, kArea, kUv, Color::White(), nullptr, {FillMethod::Vertical, 0, 0.0f});
  EXPECT_TRUE(none.empty());
}

TEST(ImageGeometryTest, RoundFillSweepsFromItsOriginInItsDirection) {
  struct Case {
    RadialOrigin origin;
    bool clockwise;
    float amount;
    Rect within;  // every quad lies here
  };
  // Quarter and half turns are used because there the share of the angle equals the share of the
  // area: a quarter of 20000 is the 5000 of one 100 by 50 corner.
  const Case cases[] = {
      {RadialOrigin::Top, true, 0.25f, {100, 50, 100, 50}},     // top-right quarter
      {RadialOrigin::Top, false, 0.25f, {0, 50, 100, 50}},      // top-left quarter
      {RadialOrigin::Left, false, 0.25f, {0, 0, 100, 50}},      // bottom-left quarter
      {RadialOrigin::Bottom, true, 0.5f, {0, 0, 100, 100}},     // left half
      {RadialOrigin::Right, true, 0.5f, {0, 0, 200, 50}},       // bottom half
  };
  for (const Case& c : cases) {
    std::vector<UiQuad> out;
    FillSettings fill{FillMethod::Radial360, static_cast<int>(c.origin), c.amount, c.clockwise, 40};
    AppendFilledQuads(out, kArea, {0, 0, 1, 1}, Color::White(), nullptr, fill);
    ASSERT_FALSE(out.empty());
    for (const UiQuad& q : out) {
      EXPECT_TRUE(Inside(BoundsOf(q), c.within)) << "origin " << static_cast<int>(c.origin);
      // Each strip shows its own part of the texture.
      const Rect b = BoundsOf(q);
      // With the whole texture as uv, a strip starting at x 150 has to begin at 150 / 200 = 0.75
      // of it.
      EXPECT_NEAR(q.uv.x, b.x / kArea.width, 1e-5f);
      EXPECT_NEAR(q.uv.height, b.height / kArea.height, 1e-5f);
    }
    // The tolerance is 2% of the whole area, 400 units, whatever the amount.
    EXPECT_NEAR(AreaOf(out), c.amount * 20000.0f, 20000.0f * 0.02f);
  }
  std::vector<UiQuad> full;
  AppendFilledQuads(full, kArea, kUv, Color::White(), nullptr, {FillMethod::Radial360, 2, 1.0f});
  EXPECT_EQ(full.size(), 2u) << "two halves when complete";
  EXPECT_FLOAT_EQ(AreaOf(full), 20000.0f);
}

TEST(ImageGeometryTest, SlicedCornersKeepTheirSize) {
  Sprite sprite = Sprite::Whole(std::make_shared<Texture>(30, 30));
  // Borders of 10 on a 30 by 30 sprite leave a centre of 10 by 10 to stretch.
  sprite.border = {10, 10, 10, 10};
  std::vector<UiQuad> out;
  AppendSlicedQuads(out, kArea, sprite, Color::White(), 1.0f, true);
  ASSERT_EQ(out.size(), 9u);
  // Quads come row by row from the lower left: 0 is the first corner, 4 the centre and 8 the upper
  // right. The centre takes what the borders leave, 200 - 20 by 100 - 20.
  EXPECT_EQ(BoundsOf(out[0]), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(BoundsOf(out[4]), (Rect{10, 10, 180, 80}));
  EXPECT_EQ(BoundsOf(out[8]), (Rect{190, 90, 10, 10}));
  EXPECT_EQ(out[0].texture, sprite.texture.get());

  out.clear();
  // A scale of 2 doubles the borders to 20, and false leaves out the centre quad.
  AppendSlicedQuads(out, kArea, sprite, Color::White(), 2.0f, false);
  EXPECT_EQ(out.size(), 8u) << "no centre";
  EXPECT_EQ(BoundsOf(out[0]), (Rect{0, 0, 20, 20}));
}

TEST(ImageGeometryTest, PreserveAspectFitsThePictureAtThePivot) {
  // The height limits the square to 100 by 100, and a pivot of 0.5 puts half of the spare 100 on
  // the left. In the next line the width is the limit: the picture shrinks to 200 by 50, and a
  // pivot y of 1 moves it up by the spare 50.
  EXPECT_EQ(PreserveAspectRect(kArea, {50, 50}, {0.5f, 0.5f}), (Rect{50, 0, 100, 100}));
  EXPECT_EQ(PreserveAspectRect(kArea, {400, 100}, {0, 1}), (Rect{0, 50, 200, 50}));
  // A picture without size has no aspect ratio to keep, so the area comes back unchanged.
  EXPECT_EQ(PreserveAspectRect(kArea, {0, 0}, {0.5f, 0.5f}), kArea);
}

}  // namespace
}  // namespace eng::testing
