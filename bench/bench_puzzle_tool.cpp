// The puzzle tool as people run it, a process per puzzle: `gridlo-puzzle solve` on a 2 x 2
// puzzle, timed from outside (median of runs) beside the least C++ program that reads the
// same file (bench/least_program.cpp). When GRIDLO_BENCH_PBNSOLVE names another solver's
// program that reads .non files (built beside the project, never part of it), it is timed on
// the same file with "-u" as a second yardstick, and on the large puzzles of bench_solver
// (bench/bench_pictures.h, written as .non files to a temporary folder), whole processes
// side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_pictures.h"
#include "bench/process_runs.h"

namespace {

constexpr int kRuns = 41;
constexpr int kLargeRuns = 5;

bench::ProcessTimes g_tool, g_least, g_peer;

void Report(benchmark::State& state, const bench::ProcessTimes& times) {
  for (auto _ : state) state.SetIterationTime(times.wallMs / 1000.0);
  state.counters["wall_ms"] = times.wallMs;
  state.counters["cpu_ms"] = times.cpuMs;
}

void BM_TinyPuzzleGridloPuzzle(benchmark::State& state) {
  Report(state, g_tool);
  state.counters["wall_ratio_least"] = g_tool.wallMs / g_least.wallMs;
  if (g_peer.ok) {
    state.counters["wall_ratio_peer"] = g_tool.wallMs / g_peer.wallMs;
    state.counters["cpu_ratio_peer"] = g_tool.cpuMs / g_peer.cpuMs;
  }
}
struct LargeTimes {
  bench::ProcessTimes tool, peer;
};

void BM_LargePuzzle(benchmark::State& state, LargeTimes times) {
  Report(state, times.tool);
  if (times.peer.ok) {
    state.counters["peer_wall_ms"] = times.peer.wallMs;
    state.counters["wall_ratio_peer"] = times.tool.wallMs / times.peer.wallMs;
  }
}

void BM_TinyPuzzleLeastProgram(benchmark::State& state) { Report(state, g_least); }
void BM_TinyPuzzlePeer(benchmark::State& state) { Report(state, g_peer); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "gridlo-bench-tiny.non";
  std::ofstream(file) << "width 2\nheight 2\n\nrows\n1\n2\n\ncolumns\n2\n1\n";
  g_tool = bench::MedianTimes({GRIDLO_PUZZLE_PROGRAM, "solve", file.string()}, kRuns);
  g_least = bench::MedianTimes({LEAST_PROGRAM, file.string()}, kRuns);
  if (const char* peer = std::getenv("GRIDLO_BENCH_PBNSOLVE"); peer && *peer)
    g_peer = bench::MedianTimes({peer, "-u", file.string()}, kRuns);
  std::filesystem::remove(file);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gridlo-bench-large";
  std::filesystem::create_directories(folder);
  const char* peer = std::getenv("GRIDLO_BENCH_PBNSOLVE");
  std::vector<std::pair<std::string, LargeTimes>> large;
  for (const bench::LargePuzzle& puzzle : bench::LargePuzzles()) {
    const std::string path = bench::WriteNon(folder, puzzle).string();
    LargeTimes times;
    times.tool = bench::MedianTimes({GRIDLO_PUZZLE_PROGRAM, "solve", path}, kLargeRuns);
    if (peer && *peer) times.peer = bench::MedianTimes({peer, "-u", path}, kLargeRuns);
    large.emplace_back(puzzle.name, times);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (!g_tool.ok || !g_least.ok) {
    std::fprintf(stderr, "bench_puzzle_tool: a program failed on the tiny puzzle\n");
    return 1;
  }
  const auto unit = benchmark::kMillisecond;
  benchmark::RegisterBenchmark("BM_TinyPuzzleLeastProgram", BM_TinyPuzzleLeastProgram)->Iterations(1)->UseManualTime()->Unit(unit);
  if (g_peer.ok)
    benchmark::RegisterBenchmark("BM_TinyPuzzlePeer", BM_TinyPuzzlePeer)->Iterations(1)->UseManualTime()->Unit(unit);
  benchmark::RegisterBenchmark("BM_TinyPuzzleGridloPuzzle", BM_TinyPuzzleGridloPuzzle)->Iterations(1)->UseManualTime()->Unit(unit);
  for (const auto& [name, times] : large)
    benchmark::RegisterBenchmark(("BM_LargePuzzleProcess/" + name).c_str(), BM_LargePuzzle, times)
        ->Iterations(1)->UseManualTime()->Unit(unit);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
