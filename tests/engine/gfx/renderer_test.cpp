/*
 * Draws small frames on a headless renderer, reads them back and compares single pixels with
 * colours worked out by hand. A typical test calls BeginFrame, pushes clips and draws, pops the
 * clips, calls EndFrame and then takes the picture with ReadFrame. Coordinates are pixels counted
 * from the bottom-left corner, and a pixel is covered when its centre lies inside the shape. Tests
 * on the HeadlessRenderer fixture get a fresh 64 × 48 renderer, while the filtering tests make
 * their own of 480 × 480. Edges and point sampling are compared with tolerance 0, blended colours
 * with a small one.
 */
#include "engine/gfx/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "engine/core/log.h"
#include "tests/engine/gfx/gfx_test_support.h"

namespace eng {
namespace {

using test::PixelNear;

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// GoogleTest builds a new fixture object for each test, so a clip or frame left by one test cannot
// reach the next.
class HeadlessRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = CreateHeadlessRenderer(64, 48);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies may use the
    // renderer without a null check.
    ASSERT_TRUE(made) << made.error().message;
    renderer = std::move(made).value();
  }

  std::unique_ptr<Renderer> renderer;
};

// Red at the bottom-left, green bottom-right, blue top-left, white top-right.
std::unique_ptr<Texture> CornerTexture(FilterMode filter) {
  // Four different colours, so a swapped, turned or mirrored corner shows at once. Row 0 of the
  // texture is its bottom row.
  auto texture = std::make_unique<Texture>(2, 2, filter);
  texture->SetPixel(0, 0, Color{1, 0, 0, 1});
  texture->SetPixel(1, 0, Color{0, 1, 0, 1});
  texture->SetPixel(0, 1, Color{0, 0, 1, 1});
  texture->SetPixel(1, 1, Color{1, 1, 1, 1});
  texture->Apply();
  return texture;
}

// Each frame starts from the clear colour, whatever the last frame left and whatever the
// first quad is; a first quad that hides every pixel shows alone.
TEST_F(HeadlessRenderer, EveryFrameStartsFromTheClearColour) {
  // The two sampled pixels tell a whole fill from a partial one: the rectangle {30, 20, 10, 10}
  // covers x 30 to 39 and y 20 to 29, which takes in (32, 24) but not (0, 0).
  struct Case {
    const char* name;
    std::function<void(Renderer&)> draw;
    Rgba8 corner;  // pixel (0, 0)
    Rgba8 centre;  // pixel (32, 24)
  };
  const std::vector<Case> cases = {
      {"nothing drawn", [](Renderer&) {}, kBlue, kBlue},
      {"opaque fill over the frame", [](Renderer& r) { r.DrawRect({-1, -1, 70, 50}, Color{1, 0, 0, 1}); }, kRed, kRed},
      {"opaque fill over part", [](Renderer& r) { r.DrawRect({30, 20, 10, 10}, Color{1, 0, 0, 1}); }, kBlue, kRed},
      {"half-transparent fill over the frame",
       [](Renderer& r) { r.DrawRect({0, 0, 64, 48}, Color{1, 0, 0, 0.5f}); }, Rgba8{128, 0, 127, 255},
       Rgba8{128, 0, 127, 255}},
      {"opaque fill over the frame inside a clip",
       [](Renderer& r) {
         // The rectangle covers the frame but the clip does not, so this fill must not stand in
         // for the clear: the corner has to stay blue.
         r.PushClip({30, 20, 10, 10});
         r.DrawRect({0, 0, 64, 48}, Color{1, 0, 0, 1});
         r.PopClip();
       },
       kBlue, kRed},
  };
  // One renderer serves every case in turn. Green appears in none of the expected colours, so a
  // pixel left over from the frame before cannot pass for a right one.
  for (const Case& c : cases) {
    // The frame before paints everything green.
    renderer->BeginFrame(Color{0, 1, 0, 1});
    renderer->EndFrame();
    renderer->BeginFrame(Color{0, 0, 1, 1});
    c.draw(*renderer);
    // Read once inside the frame and once after EndFrame; both pictures must agree, whether the
    // clear has been followed by a draw or not.
    const Image during = renderer->ReadFrame();
    renderer->EndFrame();
    const Image after = renderer->ReadFrame();
    for (const Image* frame : {&during, &after}) {
      EXPECT_TRUE(PixelNear(*frame, 0, 0, c.corner, 1)) << c.name;
      EXPECT_TRUE(PixelNear(*frame, 32, 24, c.centre, 1)) << c.name;
    }
  }
}

// The first rectangle spans x 0 to 10 and y 0 to 5, so its last pixel is (9, 4), and (10, 4) and
// (9, 5) stay black. Pixel (0, 47) is in the top row and would be red if y ran downwards.
TEST_F(HeadlessRenderer, FilledQuadsLandBottomUpWithExactEdges) {
  EXPECT_EQ(renderer->Size(), (OutputSize{64, 48}));
  renderer->BeginFrame(Color::Black());
  renderer->DrawRect({0, 0, 10, 5}, Color{1, 0, 0, 1});
  // Edges on half pixels: pixels whose centres are inside are covered.
  renderer->DrawRect({20.4f, 30.6f, 4.0f, 2.0f}, Color{0, 1, 0, 1});
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  EXPECT_TRUE(PixelNear(frame, 0, 0, kRed, 0));
  EXPECT_TRUE(PixelNear(frame, 9, 4, kRed, 0));
  EXPECT_TRUE(PixelNear(frame, 10, 4, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 9, 5, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 0, 47, kBlack, 0));
  // x from 20.4 to 24.4 covers centres 20.5 to 23.5; y from 30.6 to 32.6 covers 31.5 and 32.5... not 32.5.
  EXPECT_TRUE(PixelNear(frame, 20, 31, kGreen, 0));
  EXPECT_TRUE(PixelNear(frame, 23, 31, kGreen, 0));
  // Column 24 has its centre at 24.5, just past the right edge at 24.4; row 30 has its centre at
  // 30.5, just below the lower edge at 30.6. Both stay black.
  EXPECT_TRUE(PixelNear(frame, 24, 31, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 20, 30, kBlack, 0));
  // Row 32 is covered because its centre, 32.5, lies under the upper edge at 32.6. Row 33, with
  // its centre at 33.5, is not.
  EXPECT_TRUE(PixelNear(frame, 20, 32, kGreen, 0));
  EXPECT_TRUE(PixelNear(frame, 20, 33, kBlack, 0));
}

// The source is weighted by its own alpha and the background by the rest. Half red over blue gives
// 127.5 in both channels, hence 128 and 127. The frame stays opaque, so alpha is 255 in each
// result.
TEST_F(HeadlessRenderer, StraightAlphaBlendsAndTintMultiplies) {
  auto texture = std::make_unique<Texture>(1, 1);
  texture->SetPixel(0, 0, Color{1, 1, 1, 0.5f});
  renderer->BeginFrame(Color{0, 0, 1, 1});
  renderer->DrawRect({0, 0, 8, 8}, Color{1, 0, 0, 0.5f});
  renderer->DrawTexture(*texture, {8, 0, 8, 8}, {0, 0, 1, 1}, Color{0, 1, 0, 1});
  // The alphas multiply to 0.25, so red and green become 255 × 0.25 = 63.75, about 64, and the
  // blue background keeps 255 × 0.75 = 191.25, about 191.
  renderer->DrawTexture(*texture, {16, 0, 8, 8}, {0, 0, 1, 1}, Color{1, 1, 0, 0.5f});
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  EXPECT_TRUE(PixelNear(frame, 4, 4, Rgba8{128, 0, 127, 255}, 2));
  EXPECT_TRUE(PixelNear(frame, 12, 4, Rgba8{0, 128, 127, 255}, 2));
  // Texel alpha 0.5 times tint alpha 0.5: a quarter of yellow over blue.
  EXPECT_TRUE(PixelNear(frame, 20, 4, Rgba8{64, 64, 191, 255}, 2));
}

// DrawQuad takes its corners in the order in which the texture's bottom-left, bottom-right,
// top-right and top-left land on them. Giving the same picture other corner positions turns or
// mirrors it while the UV rectangle stays the same. Point filtering keeps the four colours pure,
// so the comparison can be exact.
TEST_F(HeadlessRenderer, TextureCornersMatchQuadCornersUprightRotatedAndFlipped) {
  auto texture = CornerTexture(FilterMode::Point);
  renderer->BeginFrame(Color::Black());
  renderer->DrawTexture(*texture, {0, 0, 16, 16});
  // The same picture turned a quarter turn anticlockwise: its bottom-left
  // corner goes to the bottom-right of the quad.
  renderer->DrawQuad(texture.get(), {Vec2{36, 0}, Vec2{36, 16}, Vec2{20, 16}, Vec2{20, 0}},
                     {0, 0, 1, 1}, Color::White());
  // Mirrored left to right through its corners.
  renderer->DrawQuad(texture.get(), {Vec2{56, 0}, Vec2{40, 0}, Vec2{40, 16}, Vec2{56, 16}},
                     {0, 0, 1, 1}, Color::White());
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  const Rgba8 kWhite{255, 255, 255, 255};
  struct Case {
    int x, y;
    Rgba8 color;
  };
  // The samples lie well inside each quarter of a 16 pixel quad. In the turned quad red is at the
  // lower right and green above it; in the mirrored one red and green have changed sides.
  for (const Case& c : {Case{3, 3, kRed}, Case{12, 3, kGreen}, Case{3, 12, kBlue}, Case{12, 12, kWhite},
                        Case{33, 3, kRed}, Case{33, 12, kGreen}, Case{23, 3, kBlue}, Case{23, 12, kWhite},
                        Case{52, 3, kRed}, Case{43, 3, kGreen}, Case{52, 12, kBlue}}) {
    EXPECT_TRUE(PixelNear(frame, c.x, c.y, c.color, 0));
  }
}

// A UV rectangle is x, y, width and height in fractions of the texture. Starting at (0.5, 0.5) it
// picks the top-right texel, white; starting at (0.5, 0) the bottom-right one, green.
TEST_F(HeadlessRenderer, UvRectangleSelectsPartOfTheTexture) {
  auto texture = CornerTexture(FilterMode::Point);
  renderer->BeginFrame(Color::Black());
  renderer->DrawTexture(*texture, {0, 0, 8, 8}, {0.5f, 0.5f, 0.5f, 0.5f});
  renderer->DrawTexture(*texture, {8, 0, 8, 8}, {0.5f, 0.0f, 0.5f, 0.5f});
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  EXPECT_TRUE(PixelNear(frame, 4, 4, Rgba8{255, 255, 255, 255}, 0));
  EXPECT_TRUE(PixelNear(frame, 12, 4, kGreen, 0));
}

TEST_F(HeadlessRenderer, NestedClipsIntersectAndPopRestores) {
  renderer->BeginFrame(Color::Black());
  renderer->PushClip({10, 10, 30, 30});
  renderer->PushClip({0, 20, 64, 10});
  renderer->DrawRect({0, 0, 64, 48}, Color{1, 0, 0, 1});
  // Columns 10 to 39 of the outer clip meet rows 20 to 29 of the inner one, which makes {10, 20,
  // 30, 10}. The inner clip's full width must not widen the outer one.
  EXPECT_EQ(renderer->CurrentClip(), (PixelRect{10, 20, 30, 10}));
  renderer->PopClip();
  // After one pop the outer clip is back, so this fill of rows 0 to 14 shows in rows 10 to 14 and
  // columns 10 to 39. With no clip left, the blue square can reach (0, 0).
  renderer->DrawRect({0, 0, 64, 15}, Color{0, 1, 0, 1});
  renderer->PopClip();
  EXPECT_FALSE(renderer->CurrentClip());
  renderer->DrawRect({0, 0, 4, 4}, Color{0, 0, 1, 1});
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  EXPECT_TRUE(PixelNear(frame, 10, 20, kRed, 0));
  EXPECT_TRUE(PixelNear(frame, 39, 29, kRed, 0));
  EXPECT_TRUE(PixelNear(frame, 9, 25, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 40, 25, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 20, 30, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 20, 19, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 10, 10, kGreen, 0));
  EXPECT_TRUE(PixelNear(frame, 39, 14, kGreen, 0));
  EXPECT_TRUE(PixelNear(frame, 9, 12, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 0, 0, kBlue, 0));
}

// Frames are painted when they are read: reading in the middle of a frame must leave the
// clip in force for what is drawn after, and a texture gone before the frame is read still
// shows the pixels it was drawn with.
TEST_F(HeadlessRenderer, AFrameReadLateShowsWhatWasDrawn) {
  auto texture = std::make_unique<Texture>(1, 1, FilterMode::Point);
  texture->SetPixel(0, 0, Color{0, 1, 0, 1});
  texture->Apply();
  renderer->BeginFrame(Color::Black());
  renderer->PushClip({0, 0, 32, 48});
  renderer->DrawRect({0, 0, 64, 24}, Color{1, 0, 0, 1});
  // This read falls between two draws under the same clip. The blue fill after it asks for the
  // full width of 64 but must still stop at column 31.
  const Image during = renderer->ReadFrame();
  renderer->DrawRect({0, 24, 64, 24}, Color{0, 0, 1, 1});
  renderer->PopClip();
  renderer->DrawTexture(*texture, {40, 0, 8, 8});
  // The texture dies before EndFrame and before the next read, so the renderer cannot count on the
  // caller's object still being there when the frame is painted.
  texture.reset();
  renderer->EndFrame();
  const Image after = renderer->ReadFrame();
  EXPECT_TRUE(PixelNear(during, 10, 30, kBlack, 0)) << "not drawn yet when read";
  EXPECT_TRUE(PixelNear(after, 10, 10, kRed, 0));
  EXPECT_TRUE(PixelNear(after, 10, 30, kBlue, 0));
  EXPECT_TRUE(PixelNear(after, 50, 30, kBlack, 0)) << "drawn after a read, still clipped";
  EXPECT_TRUE(PixelNear(after, 44, 4, kGreen, 0)) << "a texture gone before the read";
  EXPECT_TRUE(PixelNear(renderer->ReadFrame(), 44, 4, kGreen, 0)) << "read twice";
}

TEST_F(HeadlessRenderer, ClippedRotatedQuadStaysInsideTheClip) {
  renderer->BeginFrame(Color::Black());
  renderer->PushClip({16, 8, 16, 16});
  // A diamond around (24, 24) reaching 34 pixels each way. The clip corner farthest from its
  // centre, (16, 8), is 8 + 16 = 24 away by that measure, so the diamond fills the whole clip and
  // each pixel inside must be red. The null texture gives a plain colour.
  renderer->DrawQuad(nullptr, {Vec2{24, -10}, Vec2{58, 24}, Vec2{24, 58}, Vec2{-10, 24}},
                     {0, 0, 1, 1}, Color{1, 0, 0, 1});
  renderer->PopClip();
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const bool inside = x >= 16 && x < 32 && y >= 8 && y < 24;
      ASSERT_TRUE(PixelNear(frame, x, y, inside ? kRed : kBlack, 0));
    }
  }
}

TEST_F(HeadlessRenderer, DisjointClipsDrawNothing) {
  renderer->BeginFrame(Color::Black());
  renderer->PushClip({0, 0, 10, 10});
  // The two clips share no pixel. Their empty intersection has to block drawing and must not be
  // taken for having no clip.
  renderer->PushClip({20, 20, 10, 10});
  renderer->DrawRect({0, 0, 64, 48}, Color{1, 0, 0, 1});
  renderer->PopClip();
  renderer->PopClip();
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  EXPECT_TRUE(PixelNear(frame, 5, 5, kBlack, 0));
  EXPECT_TRUE(PixelNear(frame, 25, 25, kBlack, 0));
}

TEST_F(HeadlessRenderer, UnbalancedClipsAreReportedAndCleared) {
  LogCapture log;
  // Echo is set through a static call and outlives the fixture, so it is turned back on below once
  // the expected messages have been logged.
  Log::SetEcho(false);
  renderer->BeginFrame(Color::Black());
  renderer->PopClip();
  // Left open on purpose. If this 1 × 1 clip lived on into the next frame, the red fill could not
  // reach (40, 40). The stray pop and the open clip together must give one error and one warning.
  renderer->PushClip({0, 0, 1, 1});
  renderer->EndFrame();
  renderer->BeginFrame(Color::Black());
  renderer->DrawRect({0, 0, 64, 48}, Color{1, 0, 0, 1});
  renderer->EndFrame();
  Log::SetEcho(true);
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(PixelNear(renderer->ReadFrame(), 40, 40, kRed, 0));
}

TEST_F(HeadlessRenderer, ScreenshotIsTheFrameReadBack) {
  renderer->BeginFrame(Color{0.2f, 0.4f, 0.6f, 1});
  renderer->DrawRect({5, 6, 7, 8}, Color{1, 1, 0, 1});
  renderer->EndFrame();
  const auto path = std::filesystem::temp_directory_path() / "gridlo_gfx_screenshot.png";
  const Status written = renderer->SaveScreenshot(path);
  ASSERT_TRUE(written) << written.error().message;
  auto saved = LoadImageFile(path);
  // Removed before the load is checked, so a failed load leaves no file behind either.
  std::filesystem::remove(path);
  ASSERT_TRUE(saved) << saved.error().message;
  // Compares the whole picture, so the PNG round trip must keep both the colours and the bottom-up
  // row order.
  EXPECT_EQ(saved.value(), renderer->ReadFrame());
  EXPECT_TRUE(PixelNear(saved.value(), 5, 6, Rgba8{255, 255, 0, 255}, 0));
}

// The far edges are beyond the range of an int, and converting such a float to int is undefined in
// C++, so limits have to be applied before whole pixels are made. Pixel (30, 5) shows that a huge
// but finite rectangle is still drawn, and (30, 40) lies above all three shapes.
TEST_F(HeadlessRenderer, WildCoordinatesNeitherCrashNorSpill) {
  auto texture = CornerTexture(FilterMode::Bilinear);
  const float nan = std::nanf("");
  renderer->BeginFrame(Color::Black());
  renderer->PushClip({-1e30f, -1e30f, 2e30f, 2e30f});
  renderer->DrawRect({-1e30f, 0, 2e30f, 10}, Color{1, 0, 0, 1});
  renderer->DrawQuad(texture.get(), {Vec2{nan, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}},
                     {0, 0, 1, 1}, Color::White());
  renderer->DrawQuad(texture.get(), {Vec2{0, 20}, Vec2{1e30f, 20}, Vec2{1e30f, 30}, Vec2{0, 30}},
                     {nan, 0, 1e30f, 1}, Color::White());
  renderer->PopClip();
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  EXPECT_TRUE(PixelNear(frame, 30, 5, kRed, 0));
  EXPECT_TRUE(PixelNear(frame, 30, 40, kBlack, 0));
}

TEST_F(HeadlessRenderer, CoordinatesBeyondTheTextureRepeatItsEdge) {
  auto texture = CornerTexture(FilterMode::Point);
  renderer->BeginFrame(Color::Black());
  // u from -1 to 2 over 24 pixels: 8 pixels of the clamped left column, the
  // texture, 8 pixels of the right column.
  renderer->DrawTexture(*texture, {0, 0, 24, 8}, {-1.0f, 0.0f, 3.0f, 0.5f});
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  // Pixel 10 has u = -1 + 10.5 / 8 = 0.31, the left texel, and pixel 13 has 0.69, the right one.
  // Pixels 1 and 22 fall outside 0 to 1 and must take the nearest edge, not wrap round.
  EXPECT_TRUE(PixelNear(frame, 1, 4, kRed, 0));
  EXPECT_TRUE(PixelNear(frame, 10, 4, kRed, 0));
  EXPECT_TRUE(PixelNear(frame, 13, 4, kGreen, 0));
  EXPECT_TRUE(PixelNear(frame, 22, 4, kGreen, 0));
}

TEST(HeadlessRendererSize, BadSizesAreRefused) {
  for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 10}, {10, -1}, {100000, 10}}) {
    auto made = CreateHeadlessRenderer(w, h);
    ASSERT_FALSE(made);
    EXPECT_NE(made.error().message.find("each side"), std::string::npos) << made.error().message;
  }
}

// A 10 × 10 checkerboard of red and blue drawn at 480 × 480.
Image DrawCheckerboard(FilterMode filter) {
  // An ASSERT macro cannot be used in a function that returns a value, so a failure gives an empty
  // image and the callers check the width before they sample it.
  auto made = CreateHeadlessRenderer(480, 480);
  EXPECT_TRUE(made);
  if (!made) return {};
  auto renderer = std::move(made).value();
  Texture texture(10, 10, filter);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      texture.SetPixel(x, y, (x + y) % 2 == 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    }
  }
  texture.Apply();
  renderer->BeginFrame(Color::Black());
  renderer->DrawTexture(texture, {0, 0, 480, 480});
  renderer->EndFrame();
  return renderer->ReadFrame();
}

TEST(Filtering, PointGivesSharpCellsAtAnyScale) {
  const Image frame = DrawCheckerboard(FilterMode::Point);
  ASSERT_EQ(frame.Width(), 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 480; ++x) {
      // Each cell is 480 / 10 = 48 pixels wide, so pixel 47 still belongs to cell 0 and pixel 48
      // to cell 1.
      const bool red = (x / 48 + y / 48) % 2 == 0;
      ASSERT_TRUE(PixelNear(frame, x, y, red ? kRed : kBlue, 0));
    }
  }
}

TEST(Filtering, BilinearBlendsNeighboursAcrossCellEdges) {
  const Image frame = DrawCheckerboard(FilterMode::Bilinear);
  ASSERT_EQ(frame.Width(), 480);
  // Near a cell's centre the texel itself; on the edge between a red and a
  // blue cell, an even mix.
  EXPECT_TRUE(PixelNear(frame, 24, 24, kRed, 8));
  EXPECT_TRUE(PixelNear(frame, 72, 24, kBlue, 8));
  const Rgba8 edge = frame.GetPixel(48, 24);
  EXPECT_GT(edge.r, 60);
  EXPECT_GT(edge.b, 60);
  // Colour changes gradually: many distinct shades along a row.
  std::set<int> reds;
  for (int x = 0; x < 480; ++x) reds.insert(frame.GetPixel(x, 24).r);
  // Point filtering would give two values of red along this row, 0 and 255.
  EXPECT_GT(reds.size(), 20u);
}

}  // namespace
}  // namespace eng
