/*
 * Covers the texture's pixel access, its uploads to the renderer and pixels that come from a
 * source on demand. Writes change the pixels in memory; Apply marks them for upload, and the
 * renderer uploads when the texture is next drawn. Two counters keep these steps apart:
 * UploadCount goes up with Apply, GpuUploadCount with a real upload. A texture with a source can
 * drop its pixels and have them made again, until someone writes to it.
 */
#include "engine/gfx/texture.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"

namespace eng {
namespace {

TEST(Texture, BlocksRunRowByRowFromTheBottom) {
  Texture texture(3, 2, FilterMode::Point);
  const std::vector<Color> colors{Color::FromBytes(1, 0, 0), Color::FromBytes(2, 0, 0),
                                  Color::FromBytes(3, 0, 0), Color::FromBytes(4, 0, 0)};
  // The block covers x 1 to 2: the first two colours fill row 0, the next two row 1.
  ASSERT_TRUE(texture.SetPixels(1, 0, 2, 2, colors));
  EXPECT_EQ(texture.GetPixel(1, 0), colors[0]);
  EXPECT_EQ(texture.GetPixel(2, 0), colors[1]);
  EXPECT_EQ(texture.GetPixel(1, 1), colors[2]);
  EXPECT_EQ(texture.GetPixel(2, 1), colors[3]);
  EXPECT_EQ(texture.GetPixels(1, 0, 2, 2), colors);
  // A block reaching outside reads transparent there.
  const auto edge = texture.GetPixels(2, 1, 2, 1);
  // The block starts at (2, 1) and is two wide, so its second pixel is at x = 3, just past the
  // right edge.
  EXPECT_EQ(edge[0], colors[3]);
  EXPECT_EQ(edge[1], Color::Clear());
}

TEST(Texture, WrongSizedBlockChangesNothing) {
  Texture texture(2, 2);
  LogCapture log;
  // The error is expected, so it is kept off the console. The capture still receives it.
  Log::SetEcho(false);
  // Three colours for a block of four pixels.
  EXPECT_FALSE(texture.SetPixels(0, 0, 2, 2, std::vector<Color>(3, Color::White())));
  Log::SetEcho(true);
  EXPECT_EQ(texture.GetPixel(0, 0), Color::Clear());
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

// Fixture with an 8 × 8 headless renderer, which draws a texture and reads the result back.
class TextureUpload : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = CreateHeadlessRenderer(8, 8);
    ASSERT_TRUE(made) << made.error().message;
    renderer = std::move(made).value();
  }

  // Draws the texture over the whole output and returns the colour of pixel (0, 0).
  Rgba8 Draw(const Texture& texture, int times = 1) {
    renderer->BeginFrame(Color::Black());
    // Repeated draws within one frame cover each other, so they change the upload count at most,
    // not the picture.
    for (int i = 0; i < times; ++i) renderer->DrawTexture(texture, {0, 0, 8, 8});
    renderer->EndFrame();
    return renderer->ReadFrame().GetPixel(0, 0);
  }

  std::unique_ptr<Renderer> renderer;
};

TEST_F(TextureUpload, OneGpuUploadPerApplyNoMatterHowOftenDrawn) {
  Texture texture(1, 1, FilterMode::Point);
  // No Apply here: the first draw uploads the pixels as they stand.
  texture.SetPixel(0, 0, Color::White());
  EXPECT_EQ(Draw(texture, 3), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(texture.GpuUploadCount(), 1u);
  EXPECT_EQ(texture.UploadCount(), 0u);

  // A write without Apply stays invisible.
  texture.SetPixel(0, 0, Color{1, 0, 0, 1});
  EXPECT_EQ(Draw(texture), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(texture.GpuUploadCount(), 1u);

  texture.Apply();
  EXPECT_EQ(texture.UploadCount(), 1u);
  EXPECT_EQ(Draw(texture, 2), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(Draw(texture), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(texture.GpuUploadCount(), 2u);

  // Two applies before a draw are two uploads asked for, one made.
  texture.Apply();
  // Apply has now been called three times. The uploads are also three: the first draw, the one
  // after the first Apply, and one for this pair.
  texture.Apply();
  Draw(texture);
  EXPECT_EQ(texture.UploadCount(), 3u);
  EXPECT_EQ(texture.GpuUploadCount(), 3u);
}

TEST_F(TextureUpload, ChangeDrawnEarlierInTheSameFrameKeepsOrder) {
  Texture texture(1, 1, FilterMode::Point);
  texture.SetPixel(0, 0, Color{0, 0, 1, 1});
  renderer->BeginFrame(Color::Black());
  renderer->DrawTexture(texture, {0, 0, 4, 8});
  // The blue rectangle is already drawn but the frame is still open, so it must keep the old
  // pixels although the texture changes under it.
  texture.SetPixel(0, 0, Color{0, 1, 0, 1});
  texture.Apply();
  renderer->DrawTexture(texture, {4, 0, 4, 8});
  renderer->EndFrame();
  const Image frame = renderer->ReadFrame();
  // x = 1 lies in the left rectangle and x = 6 in the right one.
  EXPECT_EQ(frame.GetPixel(1, 1), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(frame.GetPixel(6, 1), (Rgba8{0, 255, 0, 255}));
}

TEST_F(TextureUpload, TextureDestroyedAfterDrawingIsReleased) {
  auto texture = std::make_unique<Texture>(2, 2);
  Draw(*texture);
  texture.reset();
  // A new texture may reuse the address; it must still get its own pixels.
  Texture next(2, 2, FilterMode::Point);
  next.MutablePixels().Fill(Rgba8{0, 255, 0, 255});
  EXPECT_EQ(Draw(next), (Rgba8{0, 255, 0, 255}));
}

// A 2 × 1 picture, left red and right blue, counted each time it is made.
struct CountedSource {
  int runs = 0;
  PixelSource Source(int width = 2) {
    // The callback holds a pointer to this object, which therefore has to outlive the textures
    // using it. Both pixels set below need a width of at least 2.
    return [this, width] {
      ++runs;
      Image image(width, 1);
      image.SetPixel(0, 0, Rgba8{255, 0, 0, 255});
      image.SetPixel(1, 0, Rgba8{0, 0, 255, 255});
      return image;
    };
  }
};

TEST(TextureFromSource, PixelsAreMadeOnFirstUseAndAgainAfterRelease) {
  CountedSource made;
  Texture texture(2, 1, made.Source(), FilterMode::Point);
  EXPECT_EQ(texture.Width(), 2);
  // The size was given to the constructor, so it is known without running the source.
  EXPECT_FALSE(texture.HoldsPixels());
  EXPECT_EQ(made.runs, 0);
  EXPECT_EQ(texture.GetPixel(1, 0), Color::FromBytes(0, 0, 255));
  EXPECT_EQ(texture.GetPixel(0, 0), Color::FromBytes(255, 0, 0));
  EXPECT_EQ(made.runs, 1);
  // Dropping the pixels is possible because the source can make them again; the next read runs it
  // a second time.
  texture.ReleasePixels();
  EXPECT_FALSE(texture.HoldsPixels());
  EXPECT_EQ(texture.GetPixel(1, 0), Color::FromBytes(0, 0, 255));
  EXPECT_EQ(made.runs, 2);
}

TEST(TextureFromSource, AWrittenTextureKeepsItsPixels) {
  CountedSource made;
  Texture texture(2, 1, made.Source(), FilterMode::Point);
  // The write first gets the whole picture from the source, then drops the source, which could not
  // repeat the change. Releasing therefore leaves the pixels alone.
  texture.SetPixel(0, 0, Color::White());
  texture.ReleasePixels();
  EXPECT_FALSE(texture.HasSource());
  EXPECT_EQ(texture.GetPixel(0, 0), Color::White());
  EXPECT_EQ(texture.GetPixel(1, 0), Color::FromBytes(0, 0, 255));
  EXPECT_EQ(made.runs, 1);
}

TEST(TextureFromSource, ASourceOfOtherSidesLeavesItTransparent) {
  CountedSource made;
  Texture texture(3, 1, made.Source(2));
  LogCapture log;
  Log::SetEcho(false);
  EXPECT_EQ(texture.GetPixel(0, 0), Color::Clear());
  Log::SetEcho(true);
  EXPECT_EQ(texture.Pixels().Width(), 3);
  // Reading the pixels twice reports the mismatch only once.
  ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Messages(LogLevel::Error)[0].find("2 x 1 picture for a 3 x 1 texture"), std::string::npos);
}

TEST_F(TextureUpload, TheRendererLetsGoOfAPictureItsSourceCanMakeAgain) {
  CountedSource made;
  Texture texture(2, 1, made.Source(), FilterMode::Point);
  EXPECT_EQ(Draw(texture), (Rgba8{255, 0, 0, 255}));
  // Once uploaded, the pixels are released, since the source could make them again.
  EXPECT_FALSE(texture.HoldsPixels());
  // Later frames draw the renderer's copy without making the pixels again.
  EXPECT_EQ(Draw(texture, 2), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(made.runs, 1);
  EXPECT_EQ(texture.GpuUploadCount(), 1u);
  // A texture without a source keeps its pixels.
  Texture plain(1, 1, FilterMode::Point);
  plain.SetPixel(0, 0, Color::White());
  Draw(plain);
  // Nothing could bring these pixels back, so they stay.
  EXPECT_TRUE(plain.HoldsPixels());
}

}  // namespace
}  // namespace eng
