/*
 * Checks where text lands, how large it is and how sharply it is drawn. Most tests place a label
 * on the fixture's canvas, run a UI frame and measure the quads of the resulting draw list, while
 * the last one compares real pixels from the headless renderer. Positions have y growing upwards,
 * so the top of a rectangle is its yMax. Glyph shapes come from an installed font, which is why
 * measurements carry tolerances.
 */
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/ui_frame.h"
#include "engine/widgets/widget_draw.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

// A small Latin font from fonts-dejavu-core, loaded once for the whole test program.
Font* LatinFont() {
  // The load runs once, so a failure is reported only in the first test that asks; later ones get
  // the same null and stop at their own assertion.
  static const std::unique_ptr<Font> font = [] {
    auto f = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!f) ADD_FAILURE() << f.error().message;
    return f ? std::move(f).value() : nullptr;
  }();
  return font.get();
}

class TextTest : public WidgetTest {
 protected:
  Text* Label(const std::string& s, Rect r, GameObject* parent = nullptr) {
    auto* text = Box("label", r, parent, false)->AddComponent<Text>();
    text->SetFont(LatinFont());
    text->SetFontSize(20);
    text->SetText(s);
    return text;
  }
  // The screen bounds of everything drawn.
  Rect InkBounds() {
    // Prepare runs first so that changes made to the text since the last call are in the list.
    const DrawList list = BuildDrawList(UiFrame::Prepare(engine));
    if (list.quads.empty()) return {};
    // Starting from a real corner rather than from zero keeps the origin out of the bounds.
    Vec2 lo = list.quads[0].corners[0], hi = lo;
    for (const UiQuad& q : list.quads)
      for (const Vec2& c : q.corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
      }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

TEST_F(TextTest, AlignmentPlacesGlyphsInTheRectangle) {
  ASSERT_NE(LatinFont(), nullptr);
  Text* text = Label("Hello", {100, 100, 300, 100});
  text->SetAlignment(TextAlignment::UpperLeft);
  const Rect left = InkBounds();
  // The tolerances leave room for the gap between the rectangle's edge and the ink of the glyphs.
  EXPECT_NEAR(left.x, 100, 4);
  // The rectangle spans 100 to 200 in y, so upper alignment puts the ink near 200 and lower
  // alignment near 100.
  EXPECT_NEAR(left.yMax(), 200, 8);

  text->SetAlignment(TextAlignment::LowerRight);
  const Rect right = InkBounds();
  EXPECT_NEAR(right.xMax(), 400, 4);
  EXPECT_NEAR(right.y, 100, 8);
  EXPECT_NEAR(right.width, left.width, 1.5f);

  text->SetText("Hello\nthere");
  // Called only to run a UI frame with the new text before the line count is read; the bounds are
  // dropped.
  InkBounds();
  EXPECT_EQ(text->lineCount(), 2);
}

TEST_F(TextTest, CanvasScaleKeepsTheTextsSizeInCanvasUnits) {
  ASSERT_NE(LatinFont(), nullptr);
  Text* text = Label("Wide words", {0, 0, 400, 100});
  // Without wrapping the text stays on one line, so the widths at the two scales can be compared.
  text->SetWrap(false);
  const Rect atOne = InkBounds();
  const Vec2 preferredAtOne = *text->PreferredSize();

  auto* scaler = canvasObject->GetComponent<CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  scaler->SetScaleFactor(2.0f);
  const Rect atTwo = InkBounds();
  EXPECT_NEAR(atTwo.width, atOne.width * 2, 2.0f) << "twice the pixels on screen";
  EXPECT_NEAR(text->PreferredSize()->x, preferredAtOne.x, 1.0f) << "same size in canvas units";
}

TEST_F(TextTest, LayoutGroupsSizeTextsToTheirPreferredWidth) {
  ASSERT_NE(LatinFont(), nullptr);
  GameObject* row = Box("row", {0, 0, 500, 40}, nullptr, false);
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  // Otherwise the row's spare width would be shared out among the texts and hide their preferred
  // widths.
  group->SetChildForceExpandWidth(false);
  Text* shortText = Label("ab", {0, 0, 10, 10}, row);
  Text* longText = Label("abcdefgh", {0, 0, 10, 10}, row);

  UiFrame::Prepare(engine);
  const float shortWidth = shortText->transform().size().x;
  const float longWidth = longText->transform().size().x;
  EXPECT_GT(shortWidth, 10.0f);
  // Eight letters against two give a ratio of about 4; the slack is there because letters differ
  // in width.
  EXPECT_NEAR(longWidth, shortWidth * 4, shortWidth * 0.5f);
  // The row starts at x 0, so the second text begins exactly where the first one ends.
  EXPECT_NEAR(longText->transform().WorldCorners()[0].x, shortWidth, 1e-3f);
}

TEST_F(TextTest, WithoutAFontNothingIsDrawn) {
  Text* text = Box("label", {0, 0, 100, 100}, nullptr, false)->AddComponent<Text>();
  text->SetText("Hello");
  // The label has no font of its own, so the empty list below proves something only while no
  // default is set.
  ASSERT_EQ(Text::DefaultFont(), nullptr);
  EXPECT_TRUE(BuildDrawList(UiFrame::Prepare(engine)).quads.empty());

  Text::SetDefaultFont(LatinFont());
  EXPECT_FALSE(BuildDrawList(UiFrame::Prepare(engine)).quads.empty());
}

// Clue numbers under a zoomed board: a number under a parent scaled 2x shows the same
// pixels as the number set at twice the size, not a blurred enlargement.
TEST_F(TextTest, TextUnderAScaledParentIsRasterisedAtItsSizeOnScreen) {
  ASSERT_NE(LatinFont(), nullptr);
  auto made = CreateHeadlessRenderer(540, 960);
  ASSERT_TRUE(made) << made.error().message;
  auto renderer = std::move(made).value();
  const auto draw = [&] {
    renderer->BeginFrame(Color::White());
    DrawWidgets(engine, *renderer);
    renderer->EndFrame();
    return renderer->ReadFrame();
  };
  GameObject* zoom = Box("zoom", {100, 100, 100, 50}, nullptr, false);
  // Scaling about the lower-left corner makes the 100 by 50 box cover 200 by 100 from (100, 100),
  // the same rectangle as the large label's.
  zoom->transform().SetPivot({0, 0});
  zoom->transform().SetLocalScale({2, 2, 1});
  Text* small = Label("17", {0, 0, 100, 50}, zoom);
  small->SetAlignment(TextAlignment::MiddleCenter);
  small->SetColor(Color::Black());
  const Image zoomed = draw();
  // Hidden so that the second picture holds the large label alone.
  zoom->SetActive(false);
  Text* large = Label("17", {100, 100, 200, 100});
  large->SetFontSize(40);
  large->SetAlignment(TextAlignment::MiddleCenter);
  large->SetColor(Color::Black());
  const Image set = draw();

  int inked = 0, worst = 0;
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 300; ++x) {
      const Rgba8 a = zoomed.GetPixel(x, y), b = set.GetPixel(x, y);
      // Dark pixels are counted so that two blank pictures cannot pass as equal.
      if (b.r < 128) ++inked;
      // Keeps the largest difference in any one colour channel, so a single bad pixel is enough to
      // fail.
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  EXPECT_GT(inked, 200) << "the number is drawn";
  EXPECT_LE(worst, 8);

  EXPECT_EQ(TextScaleStep(0.3f), 1.0f) << "smaller text reuses the canvas-size glyphs";
  EXPECT_EQ(TextScaleStep(2.0f), 2.0f);
  EXPECT_EQ(TextScaleStep(2.05f), 2.0f) << "a scale tween passes through few sizes";
  EXPECT_EQ(TextScaleStep(100.0f), kMaxTextScaleStep);
}

}  // namespace
}  // namespace eng::testing
