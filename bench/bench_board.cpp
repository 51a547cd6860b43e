// The board of a 25 x 25 stage on the real play page, headless at 540 x 960: one 25-cell
// stroke through the marking rules, the CPU of a frame while a finger drags and while two
// fingers pinch (input, update, layout, raycasts, draw list; no rasterising), and a whole
// frame in the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/app_folders.h"
#include "engine/core/engine.h"
#include "bench/bench_fonts.h"
#include "engine/gfx/font_registry.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/resources.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_frame.h"
#include "engine/widgets/widget_draw.h"
#include "game/app/popup_mgr.h"
#include "game/app/screen_mgr.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "scenes/page_frames.h"
#include "scenes/play_page.h"
#include "scenes/ui_build.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSide = 25;

struct Board {
  eng::testing::TempFolder resources;
  eng::testing::TempFolder data;
  eng::Engine engine;
  eng::EngineTweens tweens{engine};
  std::unique_ptr<eng::EventSystem> events;
  std::unique_ptr<eng::Renderer> renderer = eng::CreateHeadlessRenderer(kWidth, kHeight).value();
  eng::FontRegistry fonts;
  Gridlo::GridloMgr* mgr = nullptr;
  Gridlo::GridloController* board = nullptr;

  Board() {
    engine.SetScreenSize({kWidth, kHeight});
    bench::RegisterSystemFonts(fonts);
    eng::Text::SetDefaultFont(fonts.Default());
    eng::Resources::Shared() = eng::Resources(resources.path());
    eng::AppFolders::SetData(data.path());
    resources.Write("JsonFiles/Chapter/0.json",
                    R"({"name":["A","A","A"],"index":0,"normalStages":[{"uniqueKey":"0","name":["s","s","s"],)"
                    R"("x":0,"y":0,"width":25,"height":25}]})");
    StorageController::SetUseAutoCheck(false);  // strokes record undo steps

    eng::Scene& scene = engine.CreateScene("Main");
    events = std::make_unique<eng::EventSystem>(engine);
    mgr = scene.CreateObject("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
    // A busy picture: runs of several lengths in every line.
    auto picture = std::make_shared<eng::Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if ((x * 7 + y * 3) % 5 < 3) picture->SetPixel(x, y, {0.3f, 0.5f, 0.9f, 1});
    mgr->totalTexture = picture;
    eng::GameObject* canvas = scenes::MakeCanvas(scene, "Canvas");
    auto* screens = canvas->AddComponent<Ubo::ScreenMgr>();
    Ubo::GameScreen* page = scenes::BuildPageFrame(*canvas, Ubo::ScreenId::Play, eng::Color::White());
    screens->screens.push_back(page);
    scenes::BuildPlayPage(*page, *mgr);
    eng::GameObject* fader = scenes::FullChild(*canvas, "Fader");
    screens->fader = fader->AddComponent<eng::RawImage>();
    fader->SetActive(false);
    scene.CreateObject("PopupMgr")->AddComponent<PopupMgr>()->Initialize();
    mgr->Initialize();
    screens->Initialize();
    board = mgr->GetGridloController();
    screens->ShowScreenById(Ubo::ScreenId::Play, true, std::nullopt, false, 0);
    engine.Frame(eng::kFixedStep);
  }

  // The screen centre of a cell, y from the bottom row.
  eng::Vec2 Cell(int x, int y) const {
    const eng::Rect r = board->GetMapCollider()->ScreenBounds();
    const float c = r.width / kSide;
    return {r.x + c * (static_cast<float>(x) + 0.5f), r.y + c * (static_cast<float>(y) + 0.5f)};
  }
  void Finger(int finger, eng::PointerPhase phase, eng::Vec2 at) { engine.Post(eng::PointerEvent{finger, phase, at}); }
  // One frame's CPU: input and update, then the prepared frame turned into a draw list.
  std::size_t CpuFrame() {
    engine.Frame(eng::kFixedStep);
    return eng::BuildDrawList(eng::UiFrame::Prepare(engine)).quads.size();
  }
};

// Made once and never torn down: the process ends right after the last benchmark.
Board& SharedBoard() {
  static Board* board = new Board;
  return *board;
}

// A whole row, coloured then erased by the next stroke: judging of the 25 columns and the
// row, auto-fill when lines complete, one texture upload and one undo step each.
void BM_Stroke25Cells(benchmark::State& state) {
  Board& b = SharedBoard();
  Gridlo::GridloChecker& checker = *b.board->GetGridloChecker();
  int n = 0;
  for (auto _ : state) {
    checker.CheckTouchCells(Gridlo::TouchDir::Right, {0, 12}, kSide);
    if (++n % 4096 == 0) {  // keep the undo history from growing without end
      state.PauseTiming();
      b.board->GetUndoController()->OffAutoCheck();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Stroke25Cells)->Unit(benchmark::kMicrosecond);

// A finger drawing a stroke back and forth along a row: each frame moves it one cell.
void BM_FrameWhileDragging(benchmark::State& state) {
  Board& b = SharedBoard();
  b.Finger(0, eng::PointerPhase::Down, b.Cell(0, 5));
  b.CpuFrame();
  int step = 0;
  std::size_t quads = 0;
  for (auto _ : state) {
    const int x = step % 48 < 24 ? step % 24 : 24 - step % 24;
    ++step;
    b.Finger(0, eng::PointerPhase::Move, b.Cell(x, 5));
    quads = b.CpuFrame();
  }
  b.Finger(0, eng::PointerPhase::Cancel, b.Cell(0, 5));
  b.CpuFrame();
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMillisecond);

// Two fingers spreading and closing: zoom, pan, the clue strips and rulers following.
void BM_FrameWhilePinching(benchmark::State& state) {
  Board& b = SharedBoard();
  const eng::Vec2 centre = b.Cell(12, 12);
  b.Finger(0, eng::PointerPhase::Down, centre - eng::Vec2{60, 60});
  b.CpuFrame();
  b.Finger(1, eng::PointerPhase::Down, centre + eng::Vec2{60, 60});
  b.CpuFrame();
  int step = 0;
  for (auto _ : state) {
    const float spread = static_cast<float>(step % 40 < 20 ? step % 20 : 20 - step % 20) * 6.0f;
    ++step;
    b.Finger(0, eng::PointerPhase::Move, centre - eng::Vec2{60 + spread, 60 + spread});
    b.Finger(1, eng::PointerPhase::Move, centre + eng::Vec2{60 + spread, 60 + spread});
    benchmark::DoNotOptimize(b.CpuFrame());
  }
  b.Finger(0, eng::PointerPhase::Up, centre);
  b.Finger(1, eng::PointerPhase::Up, centre);
  b.CpuFrame();
}
BENCHMARK(BM_FrameWhilePinching)->Unit(benchmark::kMillisecond);

// The page painted by the software renderer, as a headless screenshot paints it.
void BM_SoftwareFrame(benchmark::State& state) {
  Board& b = SharedBoard();
  for (auto _ : state) {
    b.renderer->BeginFrame(eng::Color::White());
    eng::DrawWidgets(b.engine, *b.renderer);
    b.renderer->EndFrame();
    benchmark::DoNotOptimize(b.renderer->ReadFrame());
  }
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
