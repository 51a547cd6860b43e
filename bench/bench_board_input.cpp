// The CPU of one frame on a 25 x 25 stage while a finger drags a stroke and while two
// fingers pinch: input and the event system's raycast, every update and routine, layout
// and the widget-to-quads step. Rasterising is left out (see bench_draw). The game is
// started as the program starts it, headless, and opened on the stage with `--stage`; the
// counters tell the texture switches and draw calls of the frame's draw list.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

#include "bench/running_game.h"
#include "game/input/gridlo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/input/picture_scroll_area.h"

namespace {

constexpr const char* kStage = "200";  // a 25 x 25 stage of the shipped chapters

struct BoardGame {
  bench::RunningGame game{GRIDLO_BENCH_RESOURCES, {"gridlo-bench-board-input", kStage, false}};
  eng::Rect board;  // the cells on screen, bottom-left origin
  bool ready = false;

  BoardGame() {
    game.RunUntil([this] { return Playing(); }, 20);
    game.RunSeconds(1.5f);  // the page's fade in
    ready = Playing();
    if (ready) board = Gridlo::GridloMgr::Instance()->GetGridloController()->GetMapCollider()->ScreenBounds();
  }

  bool Playing() {
    if (!game.running()) return false;
    auto* mgr = game.engine().FindObjectOfType<Gridlo::GridloMgr>();
    return mgr && mgr->GetGridloController() && mgr->GetGridloController()->isPlaying;
  }

  // One whole frame short of rasterising; what its draw list costs.
  eng::DrawListCost Frame() {
    game.engine().Frame(eng::kFixedStep);
    return eng::MeasureDrawList(game.DrawList());
  }

  void Finger(int finger, eng::PointerPhase phase, eng::Vec2 at) { game.Finger(finger, phase, at); }
  Gridlo::InputState State() const { return Gridlo::GridloMgr::Instance()->GetGridloController()->GetState(); }
  float Zoom() const { return Gridlo::GridloMgr::Instance()->GetGridloController()->GetPictureScrollArea()->CurrentScale(); }
  eng::Vec2 Cell(float x, float y) const { return {board.x + board.width * x, board.y + board.height * y}; }
};

BoardGame& Game() {
  static BoardGame game;
  return game;
}

// Puts fingers down one frame apart; false (and the benchmark skipped) unless the board
// then is in the expected input state.
bool PressFingers(benchmark::State& state, BoardGame& game, std::initializer_list<eng::Vec2> cells,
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
  BoardGame& game = Game();
  if (!PressFingers(state, game, {{0.1f, 0.5f}}, Gridlo::InputState::Touch)) return;
  int step = 0;
  eng::DrawListCost cost;
  for (auto _ : state) {
    const float x = 0.15f + 0.03f * static_cast<float>(step % 20);
    game.Finger(0, eng::PointerPhase::Move, game.Cell(x, 0.5f));
    cost = game.Frame();
    ++step;
  }
  game.Finger(0, eng::PointerPhase::Cancel, game.Cell(0.1f, 0.5f));  // drop the stroke
  game.Frame();
  state.counters["texture_switches"] = static_cast<double>(cost.textureSwitches);
  state.counters["draw_calls"] = static_cast<double>(cost.drawCalls);
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

// Two fingers spreading and closing around the board's middle: zoom, pan, clue strips and
// rulers following.
void BM_FrameWhilePinching(benchmark::State& state) {
  BoardGame& game = Game();
  if (!PressFingers(state, game, {{0.4f, 0.5f}, {0.6f, 0.5f}}, Gridlo::InputState::Zoom)) return;
  int step = 0;
  eng::DrawListCost cost;
  for (auto _ : state) {
    const float spread = 0.1f + 0.02f * static_cast<float>(step % 30 < 15 ? step % 15 : 15 - step % 15);
    game.Finger(0, eng::PointerPhase::Move, game.Cell(0.5f - spread, 0.5f));
    game.Finger(1, eng::PointerPhase::Move, game.Cell(0.5f + spread, 0.5f));
    cost = game.Frame();
    ++step;
  }
  game.Finger(0, eng::PointerPhase::Cancel, {});
  game.Finger(1, eng::PointerPhase::Cancel, {});
  game.Frame();
  state.counters["texture_switches"] = static_cast<double>(cost.textureSwitches);
  state.counters["draw_calls"] = static_cast<double>(cost.drawCalls);
  state.counters["zoom"] = game.Zoom();
}
BENCHMARK(BM_FrameWhilePinching)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
