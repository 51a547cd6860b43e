// The pages players see, in the real game at 540 x 960: one still frame of each (the
// engine's frame and the draw list, short of rasterising) and what its draw list costs a
// renderer that batches by texture: texture switches, draw calls, distinct textures and
// quads, reported as counters.
//   opening     the opening page
//   main        the main page of a player who finished the first chapter
//   stage_list  that player's stage list
//   play        the play page of a 25 x 25 stage: clue strips, crosses, rulers, pad, buttons
//   settings    the settings panel open over the play page
//   pause       the pause popup open over the play page
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bench/running_game.h"
#include "game/input/gridlo_controller.h"
#include "game/catalogue/gridlo_mgr.h"

namespace {

constexpr const char* kStage = "200";  // a 25 x 25 stage of the shipped chapters

bool Playing(bench::RunningGame& game) {
  if (!game.running()) return false;
  auto* mgr = game.engine().FindObjectOfType<Gridlo::GridloMgr>();
  return mgr && mgr->GetGridloController() && mgr->GetGridloController()->isPlaying;
}

struct PageRoute {
  bench::GameStart start;
  // From the game's start to the page; false when a step found nothing to tap.
  std::function<bool(bench::RunningGame&)> reach;
};

bool OpenPlayPage(bench::RunningGame& game) {
  return game.RunUntil([&] { return Playing(game); }, 20) && (game.RunSeconds(1.5f), true);
}

const std::map<std::string, PageRoute>& Routes() {
  static const std::map<std::string, PageRoute> routes{
      {"opening", {{"gridlo-bench-pages", {}, true}, [](bench::RunningGame& g) {
         g.RunSeconds(3);
         return g.engine().Find("OpenPlayButton") != nullptr;
       }}},
      {"main", {{"gridlo-bench-pages", {}, true}, [](bench::RunningGame& g) {
         g.RunSeconds(3);
         return g.TapObject("OpenPlayButton") && (g.RunSeconds(1.5f), true);
       }}},
      {"stage_list", {{"gridlo-bench-pages", {}, true}, [](bench::RunningGame& g) {
         g.RunSeconds(3);
         if (!g.TapObject("OpenPlayButton")) return false;
         g.RunSeconds(1.5f);
         return g.TapObject("ClickToStartButton") && (g.RunSeconds(1.5f), true);
       }}},
      {"play", {{"gridlo-bench-pages", kStage, false}, OpenPlayPage}},
      {"settings", {{"gridlo-bench-pages", kStage, false}, [](bench::RunningGame& g) {
         return OpenPlayPage(g) && g.TapObject("SettingButton") && (g.RunSeconds(1), true);
       }}},
      {"pause", {{"gridlo-bench-pages", kStage, false}, [](bench::RunningGame& g) {
         return OpenPlayPage(g) && g.TapObject("PauseButton") && (g.RunSeconds(1), true);
       }}},
  };
  return routes;
}

// One game at a time (the engine is one per process); kept while the same page is asked
// for again, as the benchmark library calls each benchmark more than once.
std::unique_ptr<bench::RunningGame> g_game;

bench::RunningGame* GameOn(const std::string& page, bool& reached) {
  static std::string shown;
  static bool ok = false;
  std::unique_ptr<bench::RunningGame>& game = g_game;
  if (!game || shown != page) {
    game.reset();
    const PageRoute& route = Routes().at(page);
    game = std::make_unique<bench::RunningGame>(GRIDLO_BENCH_RESOURCES, route.start);
    ok = route.reach(*game);
    shown = page;
  }
  reached = ok;
  return game.get();
}

void BM_PageFrame(benchmark::State& state, const std::string& page) {
  bool reached = false;
  bench::RunningGame* game = GameOn(page, reached);
  if (!reached) {
    state.SkipWithError("the page was not reached");
    return;
  }
  eng::DrawListCost cost;
  std::size_t quads = 0;
  for (auto _ : state) {
    game->engine().Frame(eng::kFixedStep);
    const eng::DrawList list = game->DrawList();
    cost = eng::MeasureDrawList(list);
    quads = list.quads.size();
  }
  state.counters["texture_switches"] = static_cast<double>(cost.textureSwitches);
  state.counters["draw_calls"] = static_cast<double>(cost.drawCalls);
  state.counters["textures"] = static_cast<double>(cost.textures);
  state.counters["quads"] = static_cast<double>(quads);
}

}  // namespace

BENCHMARK_CAPTURE(BM_PageFrame, opening, std::string("opening"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageFrame, main, std::string("main"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageFrame, stage_list, std::string("stage_list"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageFrame, play, std::string("play"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageFrame, settings, std::string("settings"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PageFrame, pause, std::string("pause"))->Unit(benchmark::kMicrosecond);

// The last game ends here, while everything it uses is still alive, not among the
// program's static objects at exit.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  g_game.reset();
  benchmark::Shutdown();
  return 0;
}
