/*
 * Checks how the widget tree becomes quads, clips and finished frames. Some tests build a draw
 * list straight from the prepared UI frame and look at its corners, colours and textures. Others
 * attach a draw pass to the engine and run a frame, then read the calls logged by a recording
 * renderer or the pixels of a headless one. The pass has to exist before the frame runs, because
 * the frame is what makes it draw. The last test keeps one pass over many frames and counts how
 * many it really drew.
 */
#include "engine/gfx/sprite.h"
#include "engine/widgets/widget_draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/ui_frame.h"
#include "tests/engine/widgets/recording_renderer.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace eng::testing {
namespace {

using Lines = std::vector<std::string>;

class WidgetDrawTest : public WidgetTest {
 protected:
  // Box gets false so that the object carries only the ImageWidget and not a bare Graphic as well.
  ImageWidget* Picture(const std::string& name, Rect r, GameObject* parent = nullptr) {
    GameObject* o = Box(name, r, parent, false);
    return o->AddComponent<ImageWidget>();
  }
};

TEST_F(WidgetDrawTest, DrawsInHierarchyOrderWithGroupAlphaAndMaskClips) {
  Picture("back", {0, 0, 100, 100});
  GameObject* outer = Box("outer", {0, 0, 540, 960}, nullptr, false);
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = Box("inner", {0, 0, 540, 960}, outer, false);
  // Nested groups multiply: 0.5 times 0.5 gives the a0.25 expected for the faded picture.
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Picture("faded", {10, 10, 20, 20}, inner);
  Picture("hidden", {10, 10, 20, 20})->gameObject().SetActive(false);
  Picture("switchedOff", {10, 10, 20, 20})->SetEnabled(false);

  GameObject* mask = Box("mask", {50, 50, 100, 100}, nullptr, false);
  mask->AddComponent<RectMask>();
  // Positions are relative to the mask at 50,50, so x runs from 40 to 90. The quad keeps its full
  // size in the log and the clip does the cutting.
  Picture("crossing", {-10, 0, 50, 50}, mask);   // sticks out on the left: clipped
  Picture("inside", {10, 10, 20, 20}, mask);     // wholly inside: stays under the clip drawn
  Picture("outside", {200, 0, 20, 20}, mask);    // wholly outside: not drawn
  GameObject* innerMask = Box("innerMask", {50, 50, 100, 100}, mask, false);
  innerMask->AddComponent<RectMask>();
  // The inner mask starts at 100,100 and the outer one ends at 150,150, so their overlap is the
  // logged clip of 50x50 at 100,100.
  Picture("deep", {0, 0, 100, 100}, innerMask);  // clipped by both masks

  RecordingRenderer renderer;
  WidgetDrawPass pass(engine, renderer);
  Frame();
  // The pictures that are inactive, disabled or wholly outside leave no line at all, and "inside"
  // follows "crossing" without a second clip line.
  EXPECT_EQ(renderer.log, (Lines{"begin", "unclip", "quad 0,0 100,100 a1", "quad 10,10 30,30 a0.25",
                                 "clip 50,50 100x100", "quad 40,50 90,100 a1",
                                 "quad 60,60 80,80 a1", "unclip", "clip 100,100 50x50",
                                 "quad 100,100 200,200 a1", "unclip", "end"}));
}

TEST_F(WidgetDrawTest, HigherSortingOrderDrawsOnTopOfLaterCanvases) {
  Picture("first", {0, 0, 10, 10});
  GameObject* overlay = scene.CreateObject("Overlay");
  overlay->AddComponent<Canvas>();
  GameObject* banner = overlay->CreateChild("banner");
  banner->transform().Place({0, 0}, {0, 0}, {0, 0}, {20, 0}, {10, 10});
  banner->AddComponent<ImageWidget>();
  // The overlay's canvas comes later in the hierarchy; the sorting order lifts the first.
  canvas->SetSortingOrder(5);

  // The list runs from back to front: the overlay's quad at x 20 comes first and the lifted
  // canvas's quad at x 0 is drawn over it.
  const DrawList list = BuildDrawList(UiFrame::Prepare(engine));
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_EQ(list.quads[0].corners[0], (Vec2{20, 0}));
  EXPECT_EQ(list.quads[1].corners[0], (Vec2{0, 0}));
}

TEST_F(WidgetDrawTest, QuadsFollowScaleAndTint) {
  auto texture = std::make_shared<Texture>(8, 8);
  ImageWidget* image = Picture("image", {100, 100, 40, 20});
  image->SetSprite(Sprite::Whole(texture));
  image->SetColor({1, 0, 0, 1});
  image->SetStateTint({0.5f, 0.5f, 0.5f, 1});
  // Scaling by 2 about the corner at 100,100 turns 40 x 20 into 80 x 40, which puts the opposite
  // corner at 180,140.
  image->transform().SetLocalScale({2, 2, 1});  // about its lower-left pivot

  const DrawList list = BuildDrawList(UiFrame::Prepare(engine));
  ASSERT_EQ(list.quads.size(), 1u);
  const UiQuad& q = list.quads[0];
  EXPECT_EQ(q.texture, texture.get());
  EXPECT_EQ(q.corners[0], (Vec2{100, 100}));
  EXPECT_EQ(q.corners[2], (Vec2{180, 140}));
  // Colour and state tint multiply per channel: red is 1 times 0.5, green and blue stay 0, and
  // alpha stays 1.
  EXPECT_EQ(q.color, (Color{0.5f, 0, 0, 1}));
}

// The headless renderer shows what the pass drew: a half-transparent blue square over a
// red one, cut by a mask.
TEST_F(WidgetDrawTest, HeadlessFrameShowsBlendedAndClippedWidgets) {
  auto made = CreateHeadlessRenderer(540, 960);
  ASSERT_TRUE(made) << made.error().message;
  auto renderer = std::move(made).value();
  Picture("red", {0, 0, 100, 100})->SetColor({1, 0, 0, 1});
  GameObject* mask = Box("mask", {0, 0, 75, 100}, nullptr, false);
  mask->AddComponent<RectMask>();
  mask->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // The blue picture spans x 50 to 100 but the mask ends at 75, so it shows only from 50 to 75.
  // The sample at 60 is blended, and the one at 90 is still plain red.
  Picture("blue", {50, 0, 50, 100}, mask)->SetColor({0, 0, 1, 1});

  WidgetDrawPass pass(engine, *renderer, Color::White());
  Frame();
  const Image frame = renderer->ReadFrame();
  // A difference of 2 per channel leaves room for rounding in the blend, where half of 255 may
  // come out as 127 or 128.
  const auto near = [&](int x, int y, Rgba8 want) {
    const Rgba8 got = frame.GetPixel(x, y);
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
           std::abs(got.b - want.b) <= 2;
  };
  EXPECT_TRUE(near(25, 50, {255, 0, 0, 255}));
  EXPECT_TRUE(near(60, 50, {128, 0, 127, 255})) << "blue at half alpha over red";
  EXPECT_TRUE(near(90, 50, {255, 0, 0, 255})) << "cut off by the mask";
  EXPECT_TRUE(near(200, 50, {255, 255, 255, 255}));
}

// A still page is not drawn again: only a change of the picture (a quad, a texture's
// pixels) or an asked-for redraw shows a new frame.
TEST_F(WidgetDrawTest, ThePassDrawsOnlyFramesThatShowSomethingNew) {
  RecordingRenderer renderer;
  WidgetDrawPass pass(engine, renderer);
  ImageWidget* board = Picture("board", {0, 0, 100, 100});
  auto texture = std::make_shared<Texture>(4, 4);
  board->SetSprite(Sprite::Whole(texture));
  // Runs the change, then exactly one frame, and returns how many frames the pass drew for it. It
  // also checks that drewLastFrame agrees with the counter. The steps below build on each other,
  // so their order matters.
  const auto drawnAfter = [&](auto&& change) {
    const auto before = pass.framesDrawn();
    change();
    Frame();
    EXPECT_EQ(pass.drewLastFrame(), pass.framesDrawn() != before);
    return pass.framesDrawn() - before;
  };
  EXPECT_EQ(drawnAfter([] {}), 1u) << "the first frame";
  EXPECT_EQ(drawnAfter([] {}), 0u) << "nothing changed";
  EXPECT_EQ(drawnAfter([&] { board->SetColor({1, 0, 0, 1}); }), 1u);
  EXPECT_EQ(drawnAfter([&] { board->transform().SetAnchoredPosition({5, 0}); }), 1u);
  // The board's quad stays as it was in this step; only the texture's content differs, so
  // comparing quads alone would miss it.
  EXPECT_EQ(drawnAfter([&] {
              texture->SetPixel(0, 0, {0, 0, 1, 1});
              texture->Apply();
            }),
            1u)
      << "the board's pixels changed in place";
  EXPECT_EQ(drawnAfter([&] { board->SetColor({1, 0, 0, 1}); }), 0u) << "the same colour again";
  EXPECT_EQ(drawnAfter([&] { pass.RequestRedraw(); }), 1u) << "the window was uncovered";
  // Hiding the only picture also changes what is shown, so the emptied page is drawn once and then
  // rests.
  EXPECT_EQ(drawnAfter([&] { board->gameObject().SetActive(false); }), 1u);
  EXPECT_EQ(drawnAfter([] {}), 0u);
}

}  // namespace
}  // namespace eng::testing
