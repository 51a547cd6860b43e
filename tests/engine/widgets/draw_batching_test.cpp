/*
 * Checks that reordering a draw list by texture saves texture switches without changing the
 * picture. A table of small lists pins down which quads may move and which clip each ends up with,
 * a large random list checks that overlapping quads keep their order, and a rendered UI frame
 * compares batched and unbatched output pixel by pixel. BatchByTexture() changes a list in place,
 * so each test keeps the original beside it for comparison.
 */
#include "engine/gfx/sprite.h"
#include "engine/widgets/draw_batching.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_frame.h"
#include "tests/engine/gfx/gfx_test_support.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

// Textures told apart by their address only.
const Texture kA(1, 1), kB(1, 1), kC(1, 1);

// needsClip is an index into the list's clips, with -1 for a quad that needs none.
struct Placed {
  Rect rect;
  const Texture* texture;
  int needsClip = -1;
};

// clipOf runs parallel to quads, one entry each, so the two must grow together.
DrawList ListOf(const std::vector<Placed>& quads, std::vector<Rect> clips = {}) {
  DrawList list;
  list.clips = std::move(clips);
  for (const Placed& q : quads) {
    list.quads.push_back(RectQuad(q.rect, {0, 0, 1, 1}, Color::White(), q.texture));
    list.clipOf.push_back(q.needsClip);
  }
  return list;
}

// Where each quad of the original list ended up, by its lower-left corner.
std::vector<int> OrderOf(const DrawList& batched, const std::vector<Placed>& original) {
  std::vector<int> order;
  for (const UiQuad& q : batched.quads) {
    for (std::size_t i = 0; i < original.size(); ++i) {
      // A quad is recognised by corner and texture, so no two quads of a case may share both. The
      // exact comparison works because batching moves quads and leaves their corners alone.
      if (q.corners[0] == original[i].rect.min() && q.texture == original[i].texture) order.push_back(static_cast<int>(i));
    }
  }
  return order;
}

// order holds original indices in the order they are drawn after batching. clipOf follows the
// batched order too, not that of quads.
struct BatchCase {
  const char* what;
  std::vector<Placed> quads;
  std::vector<Rect> clips;
  std::vector<int> order;
  std::vector<int> clipOf;
};

TEST(BatchByTexture, MovesQuadsOnlyPastQuadsTheyDoNotOverlapAndNeverAcrossAClip) {
  const Rect clip{0, 0, 100, 100};
  // A quad that needs no clip may still end up with one: {20, 0, 10, 10} lies wholly inside the
  // 100 by 100 clip, which cuts nothing from it, so it joins the run and its -1 becomes 0. The
  // quad at x 200 would vanish under that clip, so it keeps -1 and splits the run in two.
  const std::vector<BatchCase> cases{
      {"apart: the later A joins the first",
       {{{0, 0, 10, 10}, &kA}, {{20, 0, 10, 10}, &kB}, {{40, 0, 10, 10}, &kA}}, {}, {0, 2, 1}, {-1, -1, -1}},
      {"edges that only touch do not overlap",
       {{{0, 0, 10, 10}, &kA}, {{10, 0, 10, 10}, &kB}, {{20, 0, 10, 10}, &kA}}, {}, {0, 2, 1}, {-1, -1, -1}},
      {"the later A lies on B: it stays above it",
       {{{0, 0, 10, 10}, &kA}, {{20, 0, 10, 10}, &kB}, {{25, 5, 10, 10}, &kA}}, {}, {0, 1, 2}, {-1, -1, -1}},
      {"a move stops at the first quad in the way, even past one it could pass",
       {{{0, 0, 10, 10}, &kA}, {{20, 0, 10, 10}, &kB}, {{40, 0, 10, 10}, &kC}, {{45, 0, 10, 10}, &kA}},
       {}, {0, 1, 2, 3}, {-1, -1, -1, -1}},
      {"the nearest batch of the texture is joined",
       {{{0, 0, 10, 10}, &kA}, {{5, 0, 10, 10}, &kB}, {{10, 0, 10, 10}, &kA}, {{30, 0, 10, 10}, &kC}, {{50, 0, 10, 10}, &kA}},
       {}, {0, 1, 2, 4, 3}, {-1, -1, -1, -1, -1}},
      {"quads far apart in one batch leave the space between them free",
       {{{150, 150, 10, 10}, &kA}, {{0, 0, 10, 300}, &kB}, {{0, 290, 300, 10}, &kB}, {{100, 100, 10, 10}, &kA}},
       {}, {0, 3, 1, 2}, {-1, -1, -1, -1}},
      {"a quad outside the clip ends the clip's run",
       {{{-5, 0, 10, 10}, &kA, 0}, {{200, 0, 10, 10}, &kB}, {{90, 0, 20, 10}, &kA, 0}},
       {clip}, {0, 1, 2}, {0, -1, 0}},
      {"quads inside the clip share its run and its clip",
       {{{-5, 0, 10, 10}, &kA, 0}, {{20, 0, 10, 10}, &kB}, {{90, 0, 20, 10}, &kA, 0}},
       {clip}, {0, 2, 1}, {0, 0, 0}},
      {"quads before a clipped one join its run when they lie inside",
       {{{20, 0, 10, 10}, &kA}, {{40, 0, 10, 10}, &kB}, {{90, 0, 20, 10}, &kA, 0}},
       {clip}, {0, 2, 1}, {0, 0, 0}},
      {"another clip starts another run",
       {{{-5, 0, 10, 10}, &kA, 0}, {{20, 0, 10, 10}, &kB, 1}, {{90, 0, 20, 10}, &kA, 0}},
       {clip, {10, -10, 30, 30}}, {0, 1, 2}, {0, 1, 0}},
  };
  std::vector<BatchCase> all = cases;
  // The same with a batch of many quads along two edges (the clue numbers of a board).
  BatchCase edges{"many quads along two edges leave the middle free", {{{150, 150, 10, 10}, &kA}}, {}, {0}, {-1}};
  for (int n = 0; n < 10; ++n) {
    const float at = 30.0f * static_cast<float>(n);
    // One quad goes up the left edge and one along the top, 20 in all. A box around the whole
    // batch would cover the middle, though none of the quads does.
    edges.quads.push_back({{0, at, 10, 20}, &kB});
    edges.quads.push_back({{at + 20, 290, 20, 10}, &kB});
  }
  // Index 21, after the first A and the 20 B quads. It touches no B, so it is expected right
  // behind quad 0 with the others following unchanged.
  edges.quads.push_back({{100, 100, 10, 10}, &kA});
  edges.order = {0, 21};
  for (int n = 1; n <= 20; ++n) edges.order.push_back(n);
  edges.clipOf.assign(edges.quads.size(), -1);
  all.push_back(edges);
  for (const BatchCase& c : all) {
    // Built anew for each case, as batching overwrites it.
    DrawList list = ListOf(c.quads, c.clips);
    BatchByTexture(list);
    EXPECT_EQ(OrderOf(list, c.quads), c.order) << c.what;
    EXPECT_EQ(list.clipOf, c.clipOf) << c.what;
    EXPECT_EQ(list.clips, c.clips) << c.what;
  }
}

// Many random quads of three textures and no clip: whatever moves, two quads that overlap
// are drawn in their first order, and fewer textures switch.
TEST(BatchByTexture, OverlappingQuadsAreNeverReordered) {
  // A fixed seed, so that a failure can be repeated with the same build.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(0, 500), side(1, 60);
  // The null entry stands for quads without a texture, which are mixed in with the others.
  const Texture* textures[] = {&kA, &kB, &kC, nullptr};
  DrawList list;
  for (int i = 0; i < 600; ++i) {
    UiQuad quad = RectQuad({at(random), at(random), side(random), side(random)}, {0, 0, 1, 1}, Color::White(),
                           textures[random() % 4]);
    // The alpha travels with the quad. Multiplying by 600 and rounding gives the original index
    // back even though i / 600 is not exact in a float.
    quad.color.a = static_cast<float>(i) / 600.0f;  // tells the quads apart
    list.quads.push_back(quad);
    list.clipOf.push_back(-1);
  }
  const DrawList original = list;
  BatchByTexture(list);
  ASSERT_EQ(list.quads.size(), original.quads.size());
  // newPlace[i] is the position after batching of the quad that was drawn i-th before.
  std::vector<std::size_t> newPlace(original.quads.size());
  for (std::size_t k = 0; k < list.quads.size(); ++k)
    newPlace[static_cast<std::size_t>(std::lround(list.quads[k].color.a * 600.0f))] = k;
  const auto overlaps = [](const UiQuad& a, const UiQuad& b) {
    const Rect p = BoundsOfCorners(a.corners), q = BoundsOfCorners(b.corners);
    // Strict comparisons: quads that only share an edge do not overlap and may swap, as in the
    // table above.
    return p.x < q.xMax() && q.x < p.xMax() && p.y < q.yMax() && q.y < p.yMax();
  };
  // Without this count a batching that did nothing would pass the order check.
  int moved = 0;
  for (std::size_t i = 0; i < original.quads.size(); ++i) {
    if (newPlace[i] != i) ++moved;
    for (std::size_t j = i + 1; j < original.quads.size(); ++j) {
      if (overlaps(original.quads[i], original.quads[j])) {
        ASSERT_LT(newPlace[i], newPlace[j]) << i << " and " << j;
      }
    }
  }
  EXPECT_GT(moved, 0);
  EXPECT_LT(MeasureDrawList(list).textureSwitches, MeasureDrawList(original).textureSwitches);
}

class BatchedPictureTest : public WidgetTest {
 protected:
  // Each call makes a new renderer with a white background, so the two pictures compared share no
  // state. The size must match the screen size the test sets, or part of the canvas would be
  // missed.
  Image Draw(const DrawList& list) {
    auto made = CreateHeadlessRenderer(200, 120);
    EXPECT_TRUE(made) << made.error().message;
    auto renderer = std::move(made).value();
    renderer->BeginFrame(Color::White());
    SubmitDrawList(list, *renderer);
    renderer->EndFrame();
    return renderer->ReadFrame();
  }
  ImageWidget* Picture(Rect r, const std::shared_ptr<Texture>& texture, Color tint, GameObject* parent = nullptr) {
    auto* image = Box("picture", r, parent, false)->AddComponent<ImageWidget>();
    image->SetSprite(Sprite::Whole(texture));
    image->SetColor(tint);
    return image;
  }
};

// Texels alternate in both directions: odd x + y takes a, even takes b. The colours passed in are
// partly transparent, so drawing two overlapping pictures in the wrong order changes the blended
// pixels.
std::shared_ptr<Texture> Stripes(Rgba8 a, Rgba8 b) {
  auto texture = std::make_shared<Texture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, (x + y) % 2 ? Color::FromBytes(a.r, a.g, a.b, a.a) : Color::FromBytes(b.r, b.g, b.b, b.a));
  texture->Apply();
  return texture;
}

// Cells with a number on each, half-transparent pictures over and beside one another, and
// a mask whose pictures cross its edge: the batched list draws the same pixels in fewer
// texture switches.
TEST_F(BatchedPictureTest, TheBatchedListDrawsTheSamePixels) {
  FontRegistry* fonts = test::SharedCjkFonts();
  ASSERT_NE(fonts, nullptr);
  // The same 200 by 120 that Draw() renders.
  engine.SetScreenSize({200, 120});
  canvas->FitScreen(engine.ScreenSize());
  const auto red = Stripes({255, 0, 0, 255}, {255, 120, 0, 160});
  const auto blue = Stripes({0, 0, 255, 200}, {0, 200, 255, 255});
  // Cells are 26 wide and 30 apart, so they leave gaps and may be grouped by texture. In hierarchy
  // order red, blue and label quads alternate all along the row, which is where most of the
  // switches come from.
  for (int i = 0; i < 6; ++i) {
    ImageWidget* cell = Picture({5.0f + 30.0f * static_cast<float>(i), 5, 26, 26}, i % 2 ? red : blue, Color::White());
    auto* label = Box("label", {0, 0, 26, 26}, &cell->gameObject(), false)->AddComponent<Text>();
    label->SetFont(fonts->Default());
    label->SetFontSize(16);
    label->SetAlignment(TextAlignment::MiddleCenter);
    label->SetText(std::to_string(i + 1));
    label->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
  }
  Picture({10, 40, 50, 40}, red, {1, 1, 1, 0.6f});
  // They share x 40 to 60 and y 50 to 80, so this one has to stay above the red one.
  Picture({40, 50, 50, 40}, blue, {1, 1, 1, 0.6f});  // over the red one
  Picture({100, 40, 20, 20}, red, {1, 1, 1, 0.6f});  // beside both: joins the first red
  GameObject* mask = Box("mask", {120, 40, 60, 60}, nullptr, false);
  mask->AddComponent<RectMask>();
  // Starts 10 to the left of the mask, so it needs the clip. The red one after it lies fully
  // inside, and the last sticks out at the right and the top.
  Picture({-10, 10, 30, 30}, blue, {1, 1, 1, 0.7f}, mask);
  Picture({30, 10, 20, 20}, red, {1, 1, 1, 0.7f}, mask);
  Picture({40, 40, 40, 40}, blue, {1, 1, 1, 0.7f}, mask);

  // Both lists come from this one frame, so they can differ only through batching.
  const UiFrame& frame = UiFrame::Prepare(engine);
  const DrawList inOrder = BuildDrawListInHierarchyOrder(frame);
  const DrawList batched = BuildDrawList(frame);
  ASSERT_EQ(batched.quads.size(), inOrder.quads.size());
  // Batching has to save more than half of the switches here, not just one or two.
  EXPECT_LT(MeasureDrawList(batched).textureSwitches, MeasureDrawList(inOrder).textureSwitches / 2);
  const Image expected = Draw(inOrder);
  const Image got = Draw(batched);
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) ASSERT_EQ(got.GetPixel(x, y), expected.GetPixel(x, y)) << x << ", " << y;
}

}  // namespace
}  // namespace eng::testing
