// The CPU of one frame on a 25 x 25 stage while a finger drags a stroke and while two
// fingers pinch: input and the event system's raycast, every update and routine, layout
// and the widget-to-quads step. Rasterising is left out (see bench_draw). The game is
// started as the program starts it, headless, and opened on the stage with `--stage`.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/app/app_folders.h"
#include "engine/app/app_runner.h"
#include "engine/audio/engine_audio.h"
#include "engine/core/engine.h"
#include "bench/bench_fonts.h"
#include "engine/gfx/font_registry.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/resources.h"
#include "engine/tween/engine_tweens.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_frame.h"
#include "engine/widgets/widget_draw.h"
#include "game/board/gridlo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/input/picture_scroll_area.h"
#include "scenes/gridlo_game.h"

namespace {

constexpr const char* kStage = "264";  // a 25 x 25 stage of the shipped chapters

struct RunningGame {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "gridlo-bench-board-input";
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::EngineTweens> tweens;
  std::unique_ptr<eng::EngineAudio> audio;
  eng::FontRegistry fonts;
  std::unique_ptr<eng::EventSystem> events;
  eng::Rect board;  // the cells on screen, bottom-left origin
  bool ready = false;

  RunningGame() {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::AppFolders::SetData(data);
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data);
    eng::Resources::Shared() = eng::Resources(GRIDLO_BENCH_RESOURCES);
    engine = std::make_unique<eng::Engine>();
    engine->SetScreenSize({540, 960});
    tweens = std::make_unique<eng::EngineTweens>(*engine);
    audio = std::make_unique<eng::EngineAudio>(*engine, eng::AudioSystemOptions{.backend = eng::AudioBackend::Simulated});
    bench::RegisterSystemFonts(fonts);
    eng::Text::SetDefaultFont(fonts.Default());
    eng::FontRegistry::SetCurrent(&fonts);
    events = std::make_unique<eng::EventSystem>(*engine);

    const eng::GameDescription game = scenes::MakeGridloGame();
    eng::LaunchOptions options;
    options.headless = true;
    options.stage = kStage;
    game.configure(*engine, options);
    game.registerScenes(*engine);
    engine->LoadScene(game.firstScene);
    for (int frame = 0; frame < 1200 && !Playing(); ++frame) Frame();
    for (int frame = 0; frame < 90; ++frame) Frame();  // the page's fade in
    ready = Playing();
    if (ready) board = Gridlo::GridloMgr::Instance()->GetGridloController()->GetMapCollider()->ScreenBounds();
  }

  bool Playing() const {
    if (!eng::Engine::HasCurrent()) return false;
    auto* mgr = engine->FindObjectOfType<Gridlo::GridloMgr>();
    return mgr && mgr->GetGridloController() && mgr->GetGridloController()->isPlaying;
  }

  // One whole frame short of rasterising.
  std::size_t Frame() {
    engine->Frame(eng::kFixedStep);
    return eng::BuildDrawList(eng::UiFrame::Prepare(*engine)).quads.size();
  }

  void Finger(int finger, eng::PointerPhase phase, eng::Vec2 at) { engine->Post(eng::PointerEvent{finger, phase, at}); }
  Gridlo::InputState State() const { return Gridlo::GridloMgr::Instance()->GetGridloController()->GetState(); }
  float Zoom() const { return Gridlo::GridloMgr::Instance()->GetGridloController()->GetPictureScrollArea()->CurrentScale(); }
  eng::Vec2 Cell(float x, float y) const { return {board.x + board.width * x, board.y + board.height * y}; }
};

RunningGame& Game() {
  static RunningGame game;
  return game;
}

// Puts fingers down one frame apart; false (and the benchmark skipped) unless the board
// then is in the expected input state.
bool PressFingers(benchmark::State& state, RunningGame& game, std::initializer_list<eng::Vec2> cells,
                  Gridlo::InputState expected) {
  if (!game.ready) {
    state.SkipWithError("the stage did not open");
    return false;
  }
  int finger = 0;
  for (eng::Vec2 cell : cells) {
    game.Finger(finger++, eng::PointerPhase::Down, game.Cell(cell.x, cell.y));
    game.Frame();
  }
  if (game.State() == expected) return true;
  state.SkipWithError("the fingers did not start the gesture");
  return false;
}

// A finger moving to and fro along a row, a new end cell every frame: highlight, clue
// highlight, click and label all change.
void BM_FrameWhileDragging(benchmark::State& state) {
  RunningGame& game = Game();
  if (!PressFingers(state, game, {{0.1f, 0.5f}}, Gridlo::InputState::Touch)) return;
  int step = 0;
  std::size_t quads = 0;
  for (auto _ : state) {
    const float x = 0.15f + 0.03f * static_cast<float>(step % 20);
    game.Finger(0, eng::PointerPhase::Move, game.Cell(x, 0.5f));
    quads = game.Frame();
    ++step;
  }
  game.Finger(0, eng::PointerPhase::Cancel, game.Cell(0.1f, 0.5f));  // drop the stroke
  game.Frame();
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

// Two fingers spreading and closing around the board's middle: zoom, pan, clue strips and
// rulers following.
void BM_FrameWhilePinching(benchmark::State& state) {
  RunningGame& game = Game();
  if (!PressFingers(state, game, {{0.4f, 0.5f}, {0.6f, 0.5f}}, Gridlo::InputState::Zoom)) return;
  int step = 0;
  std::size_t quads = 0;
  for (auto _ : state) {
    const float spread = 0.1f + 0.02f * static_cast<float>(step % 30 < 15 ? step % 15 : 15 - step % 15);
    game.Finger(0, eng::PointerPhase::Move, game.Cell(0.5f - spread, 0.5f));
    game.Finger(1, eng::PointerPhase::Move, game.Cell(0.5f + spread, 0.5f));
    quads = game.Frame();
    ++step;
  }
  game.Finger(0, eng::PointerPhase::Cancel, {});
  game.Finger(1, eng::PointerPhase::Cancel, {});
  game.Frame();
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["zoom"] = game.Zoom();
}
BENCHMARK(BM_FrameWhilePinching)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
