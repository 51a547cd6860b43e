// Headless drawing at phone size (540 × 960): a frame of 2,000 textured quads
// and a screen of text, the load of a busy page.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_fonts.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text_layout.h"

namespace {

// Times three loads against one lazily built scene: quads alone, quads with text, and text layout
// on its own. The scene's constructor fills two textures, places the quads and registers the
// fonts, so this set-up stays outside the timed loops. The two drawing benchmarks send the same
// quads between BeginFrame and EndFrame and then read the frame back, while the layout benchmark
// uses only the scene's fonts and draws nothing. Placement comes from a fixed seed, so the
// benchmarks share one workload.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kQuads = 2000;

struct Scene {
  std::unique_ptr<eng::Renderer> renderer = eng::CreateHeadlessRenderer(kWidth, kHeight).value();
  eng::Texture cells{64, 64, eng::FilterMode::Point};
  eng::Texture photo{64, 64, eng::FilterMode::Bilinear};
  std::vector<eng::QuadCorners> corners;
  eng::FontRegistry fonts;

  Scene() {
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Red follows x and green follows y. Alpha alternates in blocks of 8 x 8 texels: texel (0,
        // 0) gets 0.6 and texel (8, 0) gets 1.0.
        const eng::Color c{static_cast<float>(x) / 63.0f, static_cast<float>(y) / 63.0f, 0.5f,
                           (x / 8 + y / 8) % 2 ? 1.0f : 0.6f};
        cells.SetPixel(x, y, c);
        photo.SetPixel(x, y, c);
      }
    }
    cells.Apply();
    photo.Apply();
    std::mt19937 random(42);
    std::uniform_real_distribution<float> px(0.0f, kWidth - 48.0f);
    // Positions stop 48 short of the far edges, the largest size drawn below, so an unturned quad
    // stays on screen: x at most 492 plus width 48 gives 540.
    std::uniform_real_distribution<float> py(0.0f, kHeight - 48.0f);
    std::uniform_real_distribution<float> size(16.0f, 48.0f);
    for (int i = 0; i < kQuads; ++i) {
      // Braces evaluate left to right, which fixes the draws from the generator as x, y, width,
      // height for each quad.
      const eng::Rect r{std::round(px(random)), std::round(py(random)), std::round(size(random)),
                        std::round(size(random))};
      eng::QuadCorners c = eng::CornersOf(r);
      // Every tenth quad turns, as spinning sparks and tweens do.
      if (i % 10 == 0) {
        const float angle = static_cast<float>(i) * 0.1f;
        const eng::Vec2 centre = r.center();
        for (eng::Vec2& p : c) {
          // The offset is copied before p is overwritten, since both new coordinates need the old
          // x and y. Quad 10 turns by 1 radian.
          const eng::Vec2 d = p - centre;
          p = centre + eng::Vec2{d.x * std::cos(angle) - d.y * std::sin(angle),
                                 d.x * std::sin(angle) + d.y * std::cos(angle)};
        }
      }
      corners.push_back(c);
    }
    bench::RegisterSystemFonts(fonts);
  }

  void DrawQuads() {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Odd quads use cells and even ones photo, so the texture changes at every quad. The turned
      // quads have even indices and therefore all use photo.
      renderer->DrawQuad(i % 2 ? &cells : &photo, corners[i], {0, 0, 1, 1},
                         eng::Color{1, 1, 1, 0.9f});
    }
  }
};

Scene& SharedScene() {
  static Scene scene;
  return scene;
}

const std::string kText =
    "Stage 12 cleared! 스테이지 12 클리어! ステージ12クリア!\n"
    "Drag across the cells to colour a run; tap X to mark a cross.\n"
    "셀을 드래그해서 칠하고, X로 표시하세요. セルをドラッグして塗りましょう。";

void BM_DrawQuads(benchmark::State& state) {
  Scene& scene = SharedScene();
  for (auto _ : state) {
    scene.renderer->BeginFrame(eng::Color{0.1f, 0.1f, 0.12f, 1});
    scene.DrawQuads();
    scene.renderer->EndFrame();
    // A headless frame is painted when it is read, as a screenshot reads it.
    benchmark::DoNotOptimize(scene.renderer->ReadFrame());
  }
  state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_DrawQuads)->Unit(benchmark::kMillisecond);

// Quads plus twelve text boxes laid out anew every frame, as changing labels are.
void BM_DrawQuadsAndText(benchmark::State& state) {
  Scene& scene = SharedScene();
  eng::Font* font = scene.fonts.Default();
  if (!font) {
    // Marking the skip does not leave the function; the return keeps the null font from being
    // dereferenced below.
    state.SkipWithError("the CJK font collection is missing");
    return;
  }
  for (auto _ : state) {
    scene.renderer->BeginFrame(eng::Color{0.1f, 0.1f, 0.12f, 1});
    scene.DrawQuads();
    for (int box = 0; box < 12; ++box) {
      eng::TextSettings settings;
      settings.pixelSize = 18 + box;
      // Boxes stack downwards in steps of 80 with a gap of 2: box 0 starts at y 880 with size 18,
      // box 11 at y 0 with size 29.
      settings.box = {10, static_cast<float>(kHeight - 80 * (box + 1)), kWidth - 20, 78};
      settings.alignment = eng::TextAlignment::MiddleCenter;
      const eng::TextLayout layout = eng::LayoutText(*font, kText, settings);
      scene.renderer->DrawText(layout, eng::Color::White());
    }
    scene.renderer->EndFrame();
    benchmark::DoNotOptimize(scene.renderer->ReadFrame());
  }
}
BENCHMARK(BM_DrawQuadsAndText)->Unit(benchmark::kMillisecond);

void BM_LayoutText(benchmark::State& state) {
  Scene& scene = SharedScene();
  eng::Font* font = scene.fonts.Default();
  if (!font) {
    state.SkipWithError("the CJK font collection is missing");
    return;
  }
  eng::TextSettings settings;
  settings.pixelSize = 24;
  settings.box = {10, 10, kWidth - 20, 300};
  for (auto _ : state) {
    benchmark::DoNotOptimize(eng::LayoutText(*font, kText, settings));
  }
  // The rate counts encoded bytes, not characters.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kText.size()));
}
BENCHMARK(BM_LayoutText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
