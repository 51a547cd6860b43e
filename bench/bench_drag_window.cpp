// Dragging strokes on a 25 x 25 stage in a window, as a player's machine sees it: the game
// runs in a window (this session's display or a private Xvfb) driven by an automation
// script that drags four rows of 25 cells, one a second, in free play with the sound off;
// its processor time over the drags is measured from outside, with the frames it drew (the
// state dump's `frames.drawn` before and after). The yardstick is the least SDL2 window that
// draws and presents a frame 60 times a second (bench/minimal_window.cpp) over as long.
//   cpu_pct          processor time over the drags, as a share of one core
//   frames_per_drag  frames drawn while one 25-cell stroke was dragged over a second
//   cpu_ratio        the game's share beside the yardstick's
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "bench/process_runs.h"
#include "bench/windowed_programs.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kStage = "200";  // a 25 x 25 stage of the shipped chapters
constexpr const char* kWindow = "540x960";
constexpr int kDrags = 4;
constexpr double kDragSeconds = 1.0;

struct BoardRect {
  double x = 0, y = 0, width = 0, height = 0;
  int columns = 0, rows = 0;
};

struct Figures {
  double cpuPercent = 0;
  double framesPerDrag = 0;
  bool ok = false;
};

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::vector<std::string> GameArguments(const std::filesystem::path& data, const std::filesystem::path& script) {
  return {GRIDLO_PROGRAM, "--resources", GRIDLO_RESOURCES, "--data-dir", data.string(), "--lang", "en",
          "--window", kWindow, "--stage", kStage, "--script", script.string()};
}

// Where the board's cells are once the play page has faded in, from a headless run of the
// same size.
std::optional<BoardRect> FindBoard(const std::filesystem::path& folder) {
  const auto script = folder / "find_board.txt";
  const auto state = folder / "board.json";
  std::ofstream(script) << "wait 2.5\nstate " << state.string() << "\nquit\n";
  std::vector<std::string> arguments = GameArguments(folder / "data", script);
  arguments.push_back("--headless");
  if (!bench::RunProcess(arguments).ok) return std::nullopt;
  const std::optional<nlohmann::json> dump = ReadJson(state);
  if (!dump || !dump->contains("game") || !(*dump)["game"].contains("board")) return std::nullopt;
  const nlohmann::json& board = (*dump)["game"]["board"];
  if (!board.contains("rect") || !board["rect"].is_object()) return std::nullopt;
  return BoardRect{board["rect"]["x"].get<double>(),     board["rect"]["y"].get<double>(),
                   board["rect"]["width"].get<double>(), board["rect"]["height"].get<double>(),
                   board["width"].get<int>(),             board["height"].get<int>()};
}

// Four rows, a quarter of the board apart, each dragged from its first cell to its last.
std::string DragScript(const BoardRect& board, const std::filesystem::path& before, const std::filesystem::path& after) {
  std::ostringstream script;
  script << "wait 2.5\nstate " << before.string() << "\n";
  const double cell = board.width / board.columns;
  for (int drag = 0; drag < kDrags; ++drag) {
    const int row = (drag + 1) * board.rows / (kDrags + 1);
    const int y = static_cast<int>(board.y + (row + 0.5) * (board.height / board.rows));
    script << "drag " << static_cast<int>(board.x + cell * 0.5) << " " << y << " "
           << static_cast<int>(board.x + board.width - cell * 0.5) << " " << y << " " << kDragSeconds << "\n";
  }
  script << "state " << after.string() << "\nquit\n";
  return script.str();
}

bool WaitForFile(const std::filesystem::path& path, const bench::Running& running) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  std::error_code ec;
  while (Clock::now() < deadline) {
    if (std::filesystem::exists(path, ec)) return true;
    if (waitpid(running.pid, nullptr, WNOHANG) != 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

long long FramesDrawn(const std::filesystem::path& state) {
  // Written whole by the time the next is asked for; read once both exist.
  const std::optional<nlohmann::json> dump = ReadJson(state);
  if (!dump || !dump->contains("frames")) return -1;
  return (*dump)["frames"]["drawn"].get<long long>();
}

Figures MeasureGame(const std::filesystem::path& folder, const std::string& display) {
  Figures f;
  const std::optional<BoardRect> board = FindBoard(folder);
  if (!board || board->columns <= 0 || board->rows <= 0) return f;
  const auto before = folder / "before.json", after = folder / "after.json";
  const auto script = folder / "drag.txt";
  std::ofstream(script) << DragScript(*board, before, after);
  bench::Running game = bench::Start({"gridlo", GameArguments(folder / "data", script)}, display);
  if (game.pid <= 0 || !WaitForFile(before, game)) {
    bench::Stop(game);
    return f;
  }
  const double cpuBefore = bench::CpuSeconds(game.pid);
  const auto start = Clock::now();
  if (!WaitForFile(after, game)) {
    bench::Stop(game);
    return f;
  }
  const double cpuAfter = bench::CpuSeconds(game.pid);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  bench::Stop(game);
  const long long drawn = FramesDrawn(after) - FramesDrawn(before);
  f.cpuPercent = 100.0 * (cpuAfter - cpuBefore) / seconds;
  f.framesPerDrag = static_cast<double>(drawn) / kDrags;
  f.ok = drawn >= 0;
  return f;
}

Figures MeasureYardstick(const std::string& display) {
  Figures f;
  const std::string seconds = std::to_string(kDrags * kDragSeconds);
  bench::Running window =
      bench::Start({"minimal", {MINIMAL_PROGRAM, "--textured", "--present-seconds", seconds}}, display);
  if (window.pid <= 0 || !bench::WaitForFirstFrame(window)) {
    bench::Stop(window);
    return f;
  }
  std::string seen;
  char buffer[256];
  for (ssize_t n; (n = read(window.output, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
  bench::Stop(window);
  double cpuMs = 0;
  int frames = 0;
  const auto at = seen.find("presented");
  if (at == std::string::npos || std::sscanf(seen.c_str() + at, "presented cpu_ms=%lf frames=%d", &cpuMs, &frames) != 2)
    return f;
  f.cpuPercent = 100.0 * cpuMs / 1000.0 / (kDrags * kDragSeconds);
  f.framesPerDrag = frames / static_cast<double>(kDrags);
  f.ok = true;
  return f;
}

Figures g_game, g_yardstick;

void Report(benchmark::State& state, const Figures& f) {
  for (auto _ : state) state.SetIterationTime(kDrags * kDragSeconds);
  state.counters["cpu_pct"] = f.cpuPercent;
  state.counters["frames_per_drag"] = f.framesPerDrag;
}

void BM_DragInWindowMinimalSdl(benchmark::State& state) { Report(state, g_yardstick); }
void BM_DragInWindowGridlo(benchmark::State& state) {
  Report(state, g_game);
  state.counters["cpu_ratio"] = g_game.cpuPercent / g_yardstick.cpuPercent;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::PrivateDisplay xvfb;
  const std::optional<std::string> display = bench::DisplayFor(xvfb);
  if (!display) {
    std::fprintf(stderr, "bench_drag_window: no display and Xvfb would not start; skipped\n");
    return 0;
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gridlo-bench-drag";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder / "data", ec);
  std::ofstream(folder / "data" / "preferences.json")
      << R"({"UseSound": 0, "UseBGM_1": 0, "UseBGM_2": 0, "UseBGM_3": 0, "AutoCheck": 0})";
  g_yardstick = MeasureYardstick(*display);
  g_game = MeasureGame(folder, *display);
  std::filesystem::remove_all(folder, ec);
  if (!g_game.ok || !g_yardstick.ok) {
    std::fprintf(stderr, "bench_drag_window: %s could not be measured on %s\n",
                 g_game.ok ? "the yardstick window" : "the game", display->c_str());
    return 1;
  }
  benchmark::RegisterBenchmark("BM_DragInWindowMinimalSdl", BM_DragInWindowMinimalSdl)
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_DragInWindowGridlo", BM_DragInWindowGridlo)
      ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
