// Widgets at phone size (540 × 960):
// - a page of 2,000 widgets drawn headless: 1,000 images (a tenth of them 9-sliced, a tenth
//   round-filled) and 1,000 short texts, laid out by grid groups inside a scaled canvas;
// - a play-page-shaped tree (a 25 × 25 board texture, 50 clue strips of up to 13 numbers,
//   52 grid lines, 300 crosses, two rulers, the page's bar and buttons around it) with one
//   and with two fingers moving over the board: input, raycasts, layout and the draw list
//   of one frame, and the texture switches and draw calls that draw list needs;
// - the game's opening page, one headless frame drawn in full.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/launch_options.h"
#include "engine/audio/engine_audio.h"
#include "engine/core/engine.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/resources.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/event_handlers.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/raw_image.h"
#include "scenes/gridlo_game.h"
#include "bench/bench_fonts.h"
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
  std::unique_ptr<eng::Renderer> renderer = eng::CreateHeadlessRenderer(kWidth, kHeight).value();
  eng::FontRegistry fonts;
  std::shared_ptr<eng::Texture> texture = std::make_shared<eng::Texture>(32, 32);
  eng::GameObject* root = nullptr;

  Page() {
    engine.SetScreenSize({kWidth, kHeight});
    bench::RegisterSystemFonts(fonts);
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
    // A headless frame is painted when it is read, as a screenshot reads it.
    benchmark::DoNotOptimize(page.renderer->ReadFrame());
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


// The board area of a play page: what a drag over a 25 x 25 board touches each frame.
struct PlayPage {
  static constexpr int kCells = 25;
  static constexpr float kCell = 18.0f;

  // Moves the run highlight along with the finger, as the board's input does.
  struct BoardInput : eng::Component, eng::IPointerDownHandler, eng::IDragHandler {
    eng::RectTransform* highlight = nullptr;
    void OnPointerDown(eng::PointerEventData& e) override { Follow(e.position); }
    void OnDrag(eng::PointerEventData& e) override { Follow(e.position); }
    void Follow(eng::Vec2 at) {
      eng::Vec2 local;
      if (highlight->parent()->ScreenPointToLocal(at, local))
        highlight->SetAnchoredPosition({std::floor(local.x / kCell) * kCell, 0});
    }
  };

  eng::Engine engine;
  eng::EventSystem events{engine};
  eng::FontRegistry fonts;
  std::shared_ptr<eng::Texture> board = std::make_shared<eng::Texture>(kCells, kCells, eng::FilterMode::Point);
  std::shared_ptr<eng::Texture> kit = std::make_shared<eng::Texture>(64, 64);  // the page's sprites, as one atlas
  float fingerX = 0;

  eng::GameObject* Child(eng::GameObject* parent, const char* name, eng::Rect r) {
    eng::GameObject* o = parent->CreateChild(name);
    o->transform().Place({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    return o;
  }
  eng::ImageWidget* Image(eng::GameObject* parent, const char* name, eng::Rect r, eng::Rect spriteRect) {
    auto* image = Child(parent, name, r)->AddComponent<eng::ImageWidget>();
    eng::Sprite sprite;
    sprite.texture = kit;
    sprite.rect = spriteRect;
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
  }

  PlayPage() {
    engine.SetScreenSize({kWidth, kHeight});
    bench::RegisterSystemFonts(fonts);
    eng::Text::SetDefaultFont(fonts.Default());
    kit->Apply();
    board->Apply();
    eng::Scene& scene = engine.CreateScene("Play");
    eng::GameObject* root = scene.CreateObject("Canvas");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasScaler>()->SetReferenceResolution({540, 960});

    // The bar along the top and the buttons along the bottom.
    Image(root, "Bar", {0, 880, 540, 80}, {0, 0, 8, 8});
    for (int i = 0; i < 6; ++i) {
      eng::ImageWidget* button = Image(root, "Button", {20.0f + 85.0f * static_cast<float>(i), 20, 70, 70}, {8, 0, 8, 8});
      button->SetRaycastTarget(true);
      Image(&button->gameObject(), "Icon", {15, 15, 40, 40}, {16, 0, 16, 16});
    }

    // Clues: 25 strips above the board and 25 to its left, up to 13 numbers each.
    const float boardX = 80, boardY = 200, side = kCell * kCells;
    eng::GameObject* area = Child(root, "BoardArea", {boardX, boardY, side, side});
    for (int strip = 0; strip < 50; ++strip) {
      const bool column = strip < kCells;
      const float at = kCell * static_cast<float>(strip % kCells);
      eng::GameObject* holder = column ? Child(root, "Column", {boardX + at, boardY + side, kCell, 13 * 14})
                                       : Child(root, "Row", {boardX - 13 * 12, boardY + at, 13 * 12, kCell});
      auto* group = column ? static_cast<eng::LayoutGroup*>(holder->AddComponent<eng::VerticalLayoutGroup>())
                           : static_cast<eng::LayoutGroup*>(holder->AddComponent<eng::HorizontalLayoutGroup>());
      group->SetChildAlignment(column ? eng::ChildAlignment::LowerCenter : eng::ChildAlignment::MiddleRight);
      const int numbers = 1 + (strip * 7) % 13;
      for (int n = 0; n < numbers; ++n) {
        auto* text = Child(holder, "Clue", {0, 0, 12, 14})->AddComponent<eng::Text>();
        text->SetFontSize(11);
        text->SetAlignment(eng::TextAlignment::MiddleCenter);
        text->SetText(std::to_string(1 + (strip + n) % 12));
        text->SetColor({0.1f, 0.1f, 0.2f, 1});
      }
    }

    // The board: its picture, grid lines, crosses, the run highlight, the rulers.
    auto* picture = area->AddComponent<eng::RawImage>();
    picture->SetTexture(board);
    area->AddComponent<BoardInput>();
    for (int line = 0; line <= kCells; ++line) {
      const float at = kCell * static_cast<float>(line);
      Image(area, "LineV", {at, 0, 1, side}, {32, 0, 2, 2});
      Image(area, "LineH", {0, at, side, 1}, {32, 0, 2, 2});
    }
    for (int cross = 0; cross < 300; ++cross) {
      const int cell = (cross * 37) % (kCells * kCells);
      Image(area, "Cross", {kCell * static_cast<float>(cell % kCells), kCell * static_cast<float>(cell / kCells), kCell, kCell},
            {40, 0, 16, 16});
    }
    eng::GameObject* run = Child(area, "Highlight", {0, 0, kCell, side});
    run->AddComponent<eng::ImageWidget>()->SetRaycastTarget(false);
    area->GetComponent<BoardInput>()->highlight = &run->transform();
    Image(root, "RulerTop", {boardX, boardY + side, side, 4}, {48, 0, 8, 4});
    Image(root, "RulerLeft", {boardX - 4, boardY, 4, side}, {48, 0, 4, 8});

    // Fingers down on the board, as in a drag (and a pinch).
    engine.Post(eng::PointerEvent{0, eng::PointerPhase::Down, {boardX + 10, boardY + 10}});
    engine.Post(eng::PointerEvent{1, eng::PointerPhase::Down, {boardX + 300, boardY + 300}});
    engine.Frame(eng::kFixedStep);
    engine.Post(eng::PointerEvent{0, eng::PointerPhase::Move, {boardX + 60, boardY + 10}});
    engine.Post(eng::PointerEvent{1, eng::PointerPhase::Move, {boardX + 330, boardY + 300}});
    engine.Frame(eng::kFixedStep);
  }

  // One frame: the fingers move, the board follows, and the draw list is made.
  eng::DrawListCost Frame(int fingers) {
    fingerX = fingerX > 400 ? 0 : fingerX + 7;
    for (int f = 0; f < fingers; ++f)
      engine.Post(eng::PointerEvent{f, eng::PointerPhase::Move, {90 + fingerX + 20.0f * static_cast<float>(f), 210}});
    engine.Frame(eng::kFixedStep);
    return eng::MeasureDrawList(eng::BuildDrawList(eng::UiFrame::Prepare(engine)));
  }
};

void BM_PlayPageFingersMoving(benchmark::State& state) {
  static PlayPage page;
  const int fingers = static_cast<int>(state.range(0));
  eng::DrawListCost cost;
  for (auto _ : state) {
    cost = page.Frame(fingers);
    benchmark::DoNotOptimize(cost);
  }
  state.counters["texture_switches"] = static_cast<double>(cost.textureSwitches);
  state.counters["draw_calls"] = static_cast<double>(cost.drawCalls);
}
BENCHMARK(BM_PlayPageFingersMoving)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The game itself, headless, on its opening page: every frame drawn in full.
struct OpeningPage {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "gridlo-bench-opening";
  std::unique_ptr<eng::Renderer> renderer = eng::CreateHeadlessRenderer(kWidth, kHeight).value();
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::EngineTweens> tweens;
  std::unique_ptr<eng::EngineAudio> audio;
  eng::FontRegistry fonts;
  std::unique_ptr<eng::EventSystem> events;
  std::unique_ptr<eng::WidgetDrawPass> draw;

  OpeningPage() {
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    std::filesystem::create_directories(data, ec);
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data);
    eng::Resources::Shared() = eng::Resources(GRIDLO_RESOURCES);
    engine = std::make_unique<eng::Engine>();
    engine->SetScreenSize({kWidth, kHeight});
    tweens = std::make_unique<eng::EngineTweens>(*engine);
    audio = std::make_unique<eng::EngineAudio>(*engine, eng::AudioSystemOptions{eng::AudioBackend::Simulated, {}});
    bench::RegisterSystemFonts(fonts);
    eng::Text::SetDefaultFont(fonts.Default());
    eng::FontRegistry::SetCurrent(&fonts);
    events = std::make_unique<eng::EventSystem>(*engine);
    draw = std::make_unique<eng::WidgetDrawPass>(*engine, *renderer);
    const eng::GameDescription game = scenes::MakeGridloGame();
    eng::LaunchOptions options;
    options.headless = true;
    options.language = "en";
    game.configure(*engine, options);
    game.registerScenes(*engine);
    engine->LoadScene(game.firstScene);
    eng::RunFrames(*engine, 300);  // past the splash
  }
};

void BM_OpeningPageHeadlessFrame(benchmark::State& state) {
  static OpeningPage page;
  for (auto _ : state) {
    page.draw->RequestRedraw();
    page.engine->Frame(eng::kFixedStep);
    benchmark::DoNotOptimize(page.renderer->ReadFrame());
  }
}
BENCHMARK(BM_OpeningPageHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
