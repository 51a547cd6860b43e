// The window renderer on SDL's off-screen video driver: it must show the same
// picture as the headless one.
#include "engine/gfx/sdl_renderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "tests/engine/gfx/gfx_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace eng {
namespace {

// The GL driver behind the off-screen window keeps allocations until the
// process ends and unloads itself first, so the leak checker cannot even name
// them; it looks away while the driver works. Memory errors are still caught.
class DriverLeaksIgnored {
 public:
#if defined(__SANITIZE_ADDRESS__)
  DriverLeaksIgnored() { __lsan_disable(); }
  ~DriverLeaksIgnored() { __lsan_enable(); }
#else
  DriverLeaksIgnored() {}
  ~DriverLeaksIgnored() {}
#endif
  DriverLeaksIgnored(const DriverLeaksIgnored&) = delete;
  DriverLeaksIgnored& operator=(const DriverLeaksIgnored&) = delete;
};

constexpr int kWidth = 96;
constexpr int kHeight = 64;

class WindowRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverLeaksIgnored ignore;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      GTEST_SKIP() << "no off-screen video driver: " << SDL_GetError();
    }
    window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    auto made = CreateWindowRenderer(window, false);
    ASSERT_TRUE(made) << made.error().message;
    renderer = std::move(made).value();
    if (renderer->BackendName() == "software") {
      GTEST_SKIP() << "no GPU driver behind the off-screen window";
    }
    renderer->KeepLastFrame(true);
  }

  void TearDown() override {
    DriverLeaksIgnored ignore;
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
};

void DrawScene(Renderer& renderer, const Texture& sharp, const Texture& smooth) {
  renderer.BeginFrame(Color{0.1f, 0.2f, 0.3f, 1});
  renderer.DrawTexture(sharp, {0, 0, 40, 40});
  renderer.DrawTexture(smooth, {44, 0, 40, 40}, {0, 0, 1, 1}, Color{1, 1, 1, 0.75f});
  renderer.DrawRect({10, 30, 60, 20}, Color{1, 0.5f, 0, 0.5f});
  renderer.PushClip({60, 40, 30, 20});
  renderer.DrawQuad(&sharp, {Vec2{75, 30}, Vec2{100, 50}, Vec2{75, 70}, Vec2{50, 50}}, {0, 0, 1, 1},
                    Color::White());
  renderer.PopClip();
  renderer.DrawQuad(&smooth, {Vec2{20, 44}, Vec2{40, 40}, Vec2{44, 60}, Vec2{24, 64}}, {0, 0, 1, 1},
                    Color{1, 1, 1, 0.8f});
}

TEST_F(WindowRenderer, ShowsTheSamePictureAsTheHeadlessRenderer) {
  EXPECT_EQ(renderer->Size(), (OutputSize{kWidth, kHeight}));
  Texture sharp(4, 4, FilterMode::Point);
  Texture smooth(4, 4, FilterMode::Bilinear);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Color c{static_cast<float>(x) / 3.0f, static_cast<float>(y) / 3.0f, (x + y) % 2 ? 1.0f : 0.0f, 1};
      sharp.SetPixel(x, y, c);
      smooth.SetPixel(x, y, c);
    }
  }
  sharp.Apply();
  smooth.Apply();
  auto made = CreateHeadlessRenderer(kWidth, kHeight);
  ASSERT_TRUE(made) << made.error().message;
  auto headless = std::move(made).value();
  DrawScene(*headless, sharp, smooth);
  headless->EndFrame();
  const Image expected = headless->ReadFrame();

  DriverLeaksIgnored ignore;
  DrawScene(*renderer, sharp, smooth);
  const Image during = renderer->ReadFrame();
  renderer->EndFrame();
  const Image after = renderer->ReadFrame();
  EXPECT_EQ(during, after);

  // SDL's blits and the GPU round their 8-bit blends a little differently.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_TRUE(test::PixelNear(after, x, y, expected.GetPixel(x, y), 3));
    }
  }
}

}  // namespace
}  // namespace eng
