// Solver speed on generated pictures (bench/bench_pictures.h). "Shapes" are smoothed noise,
// which reads like stage art and is often solvable by lines; "by lines" keeps only those,
// the cost of checking a stage; "noise" is raw 50 % noise, mostly with several solutions,
// which makes the search work. Lines are timed by the method Solve picks (bit masks up to
// 254 cells) beside the tables, the general method and the yardstick; the large puzzles
// (50 x 70 to 80 x 80) are timed whole, and bench_puzzle_tool times the same puzzles against
// another solver's program when one is given.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "bench/bench_pictures.h"
#include "nonogram/line_solver.h"
#include "nonogram/puzzle.h"
#include "nonogram/solver.h"

namespace {

using nonogram::Board;
using nonogram::Cell;

constexpr int kPuzzlesPerSize = 32;

Board NoisePicture(std::mt19937& random, int side, int percentFilled) {
  return bench::NoisePicture(random, side, side, percentFilled);
}
Board ShapePicture(std::mt19937& random, int side) { return bench::ShapePicture(random, side, side); }

enum class Kind { Shapes, ShapesSolvedByLines, Noise };

std::vector<nonogram::Puzzle> Puzzles(int side, Kind kind) {
  // Seeded from side and kind, so each pairing repeats its own set: side 10 with Noise (2) gives
  // 79192. Shapes and ShapesSolvedByLines start from different seeds, so the second is not a
  // subset of the first.
  std::mt19937 random(static_cast<unsigned>(side * 7919 + static_cast<int>(kind)));
  std::vector<nonogram::Puzzle> puzzles;
  while (static_cast<int>(puzzles.size()) < kPuzzlesPerSize) {
    const Board picture =
        kind == Kind::Noise ? NoisePicture(random, side, 50) : ShapePicture(random, side);
    nonogram::Puzzle puzzle = nonogram::CluesOf(picture);
    // A rejected picture is replaced by a new one from the advanced generator, and the loop has no
    // limit on tries. This solve runs during preparation, outside the timed loop.
    if (kind == Kind::ShapesSolvedByLines &&
        nonogram::Solve(puzzle).verdict != nonogram::Verdict::UniqueByLines) {
      continue;
    }
    puzzles.push_back(std::move(puzzle));
  }
  return puzzles;
}

// Clue and known cells come from the same picture, so a line always has at least one solution.
struct LineCase {
  nonogram::Clue clue;
  std::vector<Cell> cells;
};

// Rows of shape pictures with about a third of their cells already known.
std::vector<LineCase> LineCases(int length) {
  std::mt19937 random(static_cast<unsigned>(length));
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<LineCase> cases;
  // Tested once per whole picture, so the list ends at the first multiple of length that reaches
  // 256: 260 cases for length 10, 275 for 25.
  while (cases.size() < 256) {
    const Board picture = ShapePicture(random, length);
    const nonogram::Puzzle clues = nonogram::CluesOf(picture);
    for (int row = 0; row < length; ++row) {
      LineCase line{clues.rows[static_cast<std::size_t>(row)], {}};
      for (int column = 0; column < length; ++column) {
        line.cells.push_back(percent(random) < 33 ? picture.At(column, row) : Cell::Unknown);
      }
      cases.push_back(std::move(line));
    }
  }
  return cases;
}

template <bool ByTables>
void LineSolveEach(benchmark::State& state) {
  const std::vector<LineCase> cases = LineCases(static_cast<int>(state.range(0)));
  nonogram::LineSolver solver;
  std::vector<Cell> work;
  std::size_t next = 0;
  for (auto _ : state) {
    const LineCase& line = cases[next];
    next = (next + 1) % cases.size();
    work = line.cells;
    if constexpr (ByTables) {
      benchmark::DoNotOptimize(solver.SolveByTables(line.clue, work));
    } else {
      benchmark::DoNotOptimize(solver.Solve(line.clue, work));
    }
  }
  state.SetLabel(ByTables ? "time per line, tables" : "time per line");
}
void BM_LineSolve(benchmark::State& state) { LineSolveEach<false>(state); }
void BM_LineSolveByTables(benchmark::State& state) { LineSolveEach<true>(state); }

// One large puzzle, solved whole: its verdict, probes and guesses.
void BM_SolveLarge(benchmark::State& state, const nonogram::Puzzle& puzzle) {
  nonogram::SolveReport report;
  for (auto _ : state) {
    report = nonogram::Solve(puzzle);
    benchmark::DoNotOptimize(report.verdict);
  }
  state.counters["probes"] = static_cast<double>(report.probes);
  state.counters["branches"] = static_cast<double>(report.branches);
  state.SetLabel(std::string(nonogram::VerdictName(report.verdict)));
}

// Cycles through the 32 prepared puzzles, one solve per iteration. Counters are averages over
// iterations, so when their number is not a multiple of 32, the first puzzles weigh slightly more.
void SolveEach(benchmark::State& state, Kind kind) {
  const std::vector<nonogram::Puzzle> puzzles = Puzzles(static_cast<int>(state.range(0)), kind);
  std::size_t next = 0;
  long long lineSolves = 0;
  long long byLines = 0;
  for (auto _ : state) {
    const nonogram::SolveReport report = nonogram::Solve(puzzles[next]);
    next = (next + 1) % puzzles.size();
    lineSolves += report.lineSolves;
    byLines += report.verdict == nonogram::Verdict::UniqueByLines ? 1 : 0;
    benchmark::DoNotOptimize(report.verdict);
  }
  const auto solved = static_cast<double>(state.iterations());
  state.counters["lines/puzzle"] = static_cast<double>(lineSolves) / solved;
  // A share from 0 to 1: 8 line-solved puzzles in 32 iterations give 0.25.
  state.counters["by-lines"] = static_cast<double>(byLines) / solved;
  state.SetLabel("time per puzzle");
}

// What checking one stage costs: pictures that line solving finishes.
void BM_SolveByLines(benchmark::State& state) {
  SolveEach(state, Kind::ShapesSolvedByLines);
}
void BM_SolveShapes(benchmark::State& state) {
  SolveEach(state, Kind::Shapes);
}
void BM_SolveNoise(benchmark::State& state) {
  SolveEach(state, Kind::Noise);
}

}  // namespace

BENCHMARK(BM_LineSolve)->DenseRange(10, 30, 5)->Arg(50)->Arg(70)->Arg(80)->Arg(100);
BENCHMARK(BM_LineSolveByTables)->Arg(30)->Arg(70)->Arg(80)->Arg(100);
BENCHMARK(BM_SolveByLines)->DenseRange(10, 30, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveShapes)->DenseRange(10, 30, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveNoise)->DenseRange(10, 30, 5)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kLargeRegistered = [] {
  static const std::vector<bench::LargePuzzle> puzzles = bench::LargePuzzles();
  for (const bench::LargePuzzle& large : puzzles)
    benchmark::RegisterBenchmark(("BM_SolveLarge/" + large.name).c_str(), BM_SolveLarge, large.puzzle)
        ->Unit(benchmark::kMillisecond);
  return true;
}();
