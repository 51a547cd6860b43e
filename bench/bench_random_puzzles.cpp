// Random puzzles: the time to generate one per size and difficulty (a new seed each
// iteration, so the figure covers the attempts and flips a seed happens to need), the
// median and slowest of 101 seeds at 30 x 30, and a check of 1,000 puzzles over every
// size class and difficulty that the solver finds each unique by lines and in its band.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "nonogram/random_puzzle.h"
#include "nonogram/solver.h"

namespace {

using nonogram::Difficulty;

void BM_Generate(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const auto difficulty = static_cast<Difficulty>(state.range(1));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nonogram::GenerateRandomPuzzle({side, side, difficulty, seed++}));
  }
  state.SetLabel(std::string(nonogram::DifficultyName(difficulty)));
}
BENCHMARK(BM_Generate)
    ->ArgsProduct({{5, 10, 15, 20, 25, 30}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void BM_Median30x30(benchmark::State& state) {
  const auto difficulty = static_cast<Difficulty>(state.range(0));
  std::vector<double> milliseconds;
  for (auto _ : state) {
    milliseconds.clear();
    for (std::uint64_t seed = 0; seed < 101; ++seed) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(nonogram::GenerateRandomPuzzle({30, 30, difficulty, seed}));
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["slowest_ms"] = milliseconds.back();
  state.SetLabel(std::string(nonogram::DifficultyName(difficulty)));
}
BENCHMARK(BM_Median30x30)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000 puzzles: six size classes and three difficulties, 56 seeds each (1,008 in all).
void BM_ThousandPuzzlesChecked(benchmark::State& state) {
  int checked = 0;
  int uniqueByLines = 0;
  int inBand = 0;
  for (auto _ : state) {
    checked = uniqueByLines = inBand = 0;
    for (const int side : {5, 10, 15, 20, 25, 30}) {
      for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (std::uint64_t seed = 1000; seed < 1056; ++seed) {
          const auto puzzle = nonogram::GenerateRandomPuzzle({side, side, difficulty, seed});
          ++checked;
          const auto report = nonogram::Solve(puzzle.clues);
          uniqueByLines += report.verdict == nonogram::Verdict::UniqueByLines &&
                                   report.solution == puzzle.solution
                               ? 1
                               : 0;
          inBand += nonogram::SweepBandFor(side, side, difficulty).Holds(puzzle.sweeps) ? 1 : 0;
        }
      }
    }
  }
  state.counters["checked"] = checked;
  state.counters["unique_by_lines"] = uniqueByLines;
  state.counters["in_band"] = inBand;
  if (uniqueByLines != checked) state.SkipWithError("a random puzzle is not unique by lines");
}
BENCHMARK(BM_ThousandPuzzlesChecked)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
