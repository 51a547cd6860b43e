// A page of 2,000 widgets at phone size (540 × 960), drawn headless: 1,000 images (a
// tenth of them 9-sliced, a tenth round-filled) and 1,000 short texts, laid out by grid
// groups inside a scaled canvas, as a busy stage list or a big board's clues would be.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_frame.h"
#include "engine/widgets/widget_draw.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kPairs = 1000;  // one image and one text each

struct Page {
  eng::Engine engine;
  std::unique_ptr<eng::Renderer> renderer = eng::CreateHeadlessRenderer(kWidth, kHeight);
  eng::FontRegistry fonts;
  std::shared_ptr<eng::Texture> texture = std::make_shared<eng::Texture>(32, 32);
  eng::GameObject* root = nullptr;

  Page() {
    engine.SetScreenSize({kWidth, kHeight});
    fonts.RegisterCjkCollection(std::string(eng::kSystemCjkFontPath));
    eng::Text::SetDefaultFont(fonts.Default());
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        texture->SetPixel(x, y, {1, static_cast<float>(x) / 31.0f, 0.4f, (x + y) % 5 ? 1.0f : 0.5f});
    texture->Apply();

    eng::Scene& scene = engine.CreateScene("Bench");
    root = scene.CreateObject("Canvas");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasScaler>()->SetReferenceResolution({1080, 1920});

    // Forty rows of twenty-five cells, each cell an image with a text on it.
    eng::GameObject* grid = root->CreateChild("Grid");
    grid->transform().Stretch();
    auto* layout = grid->AddComponent<eng::GridLayoutGroup>();
    layout->SetCellSize({43, 48});
    layout->SetConstraint(eng::GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(25);
    for (int i = 0; i < kPairs; ++i) {
      eng::GameObject* cell = grid->CreateChild("Cell");
      auto* image = cell->AddComponent<eng::ImageWidget>();
      eng::Sprite sprite = eng::Sprite::Whole(texture);
      if (i % 10 == 1) {
        sprite.border = {6, 6, 6, 6};
        image->SetType(eng::ImageWidget::Type::Sliced);
      } else if (i % 10 == 2) {
        image->SetType(eng::ImageWidget::Type::Filled);
        image->SetFillMethod(eng::FillMethod::Radial360);
        image->SetFillAmount(0.6f);
      }
      image->SetSprite(sprite);
      eng::GameObject* label = cell->CreateChild("Label");
      label->transform().Stretch();
      auto* text = label->AddComponent<eng::Text>();
      text->SetFontSize(18);
      text->SetAlignment(eng::TextAlignment::MiddleCenter);
      text->SetText(std::to_string(i % 100));
      text->SetColor({0, 0, 0, 1});
    }
  }
};

Page& SharedPage() {
  static Page page;
  return page;
}

// Layout, widget-to-quads and the renderer: one whole frame of the draw pass.
void BM_DrawWidgetPage(benchmark::State& state) {
  Page& page = SharedPage();
  for (auto _ : state) {
    page.renderer->BeginFrame(eng::Color::White());
    eng::DrawWidgets(page.engine, *page.renderer);
    page.renderer->EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * kPairs * 2);
}
BENCHMARK(BM_DrawWidgetPage)->Unit(benchmark::kMillisecond);

// The widget side alone: canvases fitted, layout applied, quads built.
void BM_BuildWidgetQuads(benchmark::State& state) {
  Page& page = SharedPage();
  std::size_t quads = 0;
  for (auto _ : state) {
    const eng::DrawList list = eng::BuildDrawList(eng::UiFrame::Prepare(page.engine));
    quads = list.quads.size();
    benchmark::DoNotOptimize(quads);
  }
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_BuildWidgetQuads)->Unit(benchmark::kMillisecond);

// What each finger event costs the event system on this page: layout and one raycast.
void BM_RaycastWidgetPage(benchmark::State& state) {
  Page& page = SharedPage();
  for (auto _ : state) {
    eng::Graphic* hit = eng::UiFrame::Prepare(page.engine).Raycast({270, 480});
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_RaycastWidgetPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
