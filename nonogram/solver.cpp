#include "nonogram/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "nonogram/propagator.h"

namespace nonogram {
namespace {

using Clock = std::chrono::steady_clock;

enum class ProbeResult { Contradiction, Settled, OutOfTime };

// Probing, then branching on the most telling cell, until two solutions are found, the
// space is exhausted or the time is up. Every board handed around is at a fixpoint of line
// solving.
class Search {
 public:
  Search(const Puzzle& puzzle, SolveReport& report, Clock::time_point deadline)
      : propagator_(puzzle),
        report_(report),
        deadline_(deadline),
        width_(puzzle.width),
        height_(puzzle.height),
        gain_(static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height), 0),
        dirty_(gain_.size(), 0) {}

  // The top of the search probes every cell; a branch only the lines its guess changed.
  void Explore(Board board) {
    std::fill(dirty_.begin(), dirty_.end(), std::uint8_t{1});
    Explore(std::move(board), true);
  }

  long long LineSolves() const { return stats_.lineSolves; }
  bool StoppedForTime() const { return outOfTime_; }

 private:
  void Explore(Board board, bool top) {
    if (Found() >= 2 || outOfTime_) return;
    CellPosition branch;
    const ProbeResult probed = Probe(board, branch);
    // Whatever probing learned at the top holds in every solution.
    if (top && probed != ProbeResult::Contradiction) report_.proven = board;
    if (probed != ProbeResult::Settled) return;
    if (board.IsComplete()) {
      Record(board);
      return;
    }
    for (Cell guess : {Cell::Filled, Cell::Empty}) {
      if (OutOfTime()) return;
      Board next = board;
      next.Set(branch.column, branch.row, guess);
      ++report_.branches;
      const Progress progress = propagator_.RunFrom(next, branch.column, branch.row, stats_);
      if (progress == Progress::Solved) {
        Record(next);
      } else if (progress == Progress::Stuck) {
        // The board above was probed out; only the lines the guess changed can tell more.
        std::fill(dirty_.begin(), dirty_.end(), std::uint8_t{0});
        MarkLinesOf(branch);
        MarkLinesOf(propagator_.Found());
        Explore(std::move(next), false);
      }
      if (Found() >= 2 || outOfTime_) return;
    }
  }

  int Found() const { return (report_.solution ? 1 : 0) + (report_.otherSolution ? 1 : 0); }

  bool OutOfTime() {
    if (!outOfTime_ && Clock::now() >= deadline_) outOfTime_ = true;
    return outOfTime_;
  }

  void Record(const Board& board) {
    if (!report_.solution) {
      report_.solution = board;
    } else if (!report_.otherSolution) {
      report_.otherSolution = board;
    }
  }

  // Tries both values of the unknown cells that may tell something new: at first every
  // cell, later only those in a line that changed since the cell was last tried, the cells
  // whose trials told the most before first. A value that contradicts forces the other;
  // cells that come out the same both ways are known. Leaves in `branch` the cell whose trials told the most; on
  // running out of time, the board keeps what was learned.
  ProbeResult Probe(Board& board, CellPosition& branch) {
    std::vector<int> round;
    for (;;) {
      round.clear();
      for (int cell = 0; cell < static_cast<int>(dirty_.size()); ++cell)
        if (dirty_[static_cast<std::size_t>(cell)] && board.At(cell % width_, cell / width_) == Cell::Unknown)
          round.push_back(cell);
      if (round.empty()) break;
      std::stable_sort(round.begin(), round.end(), [this](int a, int b) { return GainOf(a) > GainOf(b); });
      for (const int cell : round) {
        const int column = cell % width_, row = cell / width_;
        if (board.At(column, row) != Cell::Unknown) continue;
        if (OutOfTime()) return ProbeResult::OutOfTime;
        dirty_[static_cast<std::size_t>(cell)] = 0;
        Board filled = board;
        const Progress ifFilled = Try(filled, column, row, Cell::Filled);
        foundIfFilled_ = propagator_.Found();
        Board empty = board;
        const Progress ifEmpty = Try(empty, column, row, Cell::Empty);
        if (ifFilled == Progress::Contradiction && ifEmpty == Progress::Contradiction) {
          return ProbeResult::Contradiction;
        }
        if (ifFilled == Progress::Contradiction || ifEmpty == Progress::Contradiction) {
          const bool keepEmpty = ifFilled == Progress::Contradiction;
          board = keepEmpty ? std::move(empty) : std::move(filled);
          MarkLinesOf({column, row});
          MarkLinesOf(keepEmpty ? propagator_.Found() : foundIfFilled_);
          continue;
        }
        if (const std::vector<CellPosition> agreed = KeepAgreement(board, filled, empty); !agreed.empty()) {
          MarkLinesOf(agreed);
          if (propagator_.RunFrom(board, agreed, stats_) == Progress::Contradiction) {
            return ProbeResult::Contradiction;
          }
          MarkLinesOf(propagator_.Found());
          continue;
        }
        const int gainFilled = static_cast<int>(foundIfFilled_.size());
        const int gainEmpty = static_cast<int>(propagator_.Found().size());
        gain_[static_cast<std::size_t>(cell)] = std::min(gainFilled, gainEmpty) * 4096 + gainFilled + gainEmpty;
      }
      if (board.IsComplete()) break;
    }
    int bestScore = -1;
    for (int cell = 0; cell < static_cast<int>(gain_.size()); ++cell) {
      if (board.At(cell % width_, cell / width_) != Cell::Unknown || GainOf(cell) <= bestScore) continue;
      bestScore = GainOf(cell);
      branch = {cell % width_, cell / width_};
    }
    return ProbeResult::Settled;
  }

  int GainOf(int cell) const { return gain_[static_cast<std::size_t>(cell)]; }

  // Every cell in the row and the column of a cell that changed may probe differently now.
  void MarkLinesOf(CellPosition changed) {
    for (int column = 0; column < width_; ++column)
      dirty_[static_cast<std::size_t>(changed.row * width_ + column)] = 1;
    for (int row = 0; row < height_; ++row)
      dirty_[static_cast<std::size_t>(row * width_ + changed.column)] = 1;
  }
  void MarkLinesOf(const std::vector<CellPosition>& changed) {
    for (const CellPosition& cell : changed) MarkLinesOf(cell);
  }

  Progress Try(Board& board, int column, int row, Cell value) {
    ++report_.probes;
    board.Set(column, row, value);
    return propagator_.RunFrom(board, column, row, stats_);
  }

  // Cells both trials found alike hold in every solution; they are set and returned. Only
  // the cells the first trial found can qualify.
  std::vector<CellPosition> KeepAgreement(Board& board, const Board& filled, const Board& empty) const {
    std::vector<CellPosition> agreed;
    for (const CellPosition& cell : foundIfFilled_) {
      const Cell value = filled.At(cell.column, cell.row);
      if (value == empty.At(cell.column, cell.row)) {
        board.Set(cell.column, cell.row, value);
        agreed.push_back(cell);
      }
    }
    return agreed;
  }

  Propagator propagator_;
  SolveReport& report_;
  Clock::time_point deadline_;
  bool outOfTime_ = false;
  PropagationStats stats_;
  std::vector<CellPosition> foundIfFilled_;
  int width_;
  int height_;
  std::vector<int> gain_;             // what each cell's last trials told, for the order
  std::vector<std::uint8_t> dirty_;   // cells worth trying again
};

// What a search cut short had proved.
std::string DescribeStop(double maxSeconds, const SolveReport& report) {
  std::ostringstream text;
  text << "stopped after " << maxSeconds << " s; ";
  if (report.proven) {
    const Board& proven = *report.proven;
    const int cells = proven.Width() * proven.Height();
    text << cells - proven.UnknownCount() << " of " << cells
         << " cells hold in every solution";
  } else {
    text << "no cell proven beyond line logic";
  }
  text << (report.solution ? "; one solution found, whether it is the only one is open"
                           : "; no solution found yet");
  return text.str();
}

}  // namespace

std::string_view VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::UniqueByLines:
      return "unique-by-lines";
    case Verdict::UniqueNeedsSearch:
      return "unique-needs-search";
    case Verdict::Several:
      return "several";
    case Verdict::None:
      return "none";
    case Verdict::Unknown:
      return "unknown";
  }
  return "none";
}

SolveReport Solve(const Puzzle& puzzle, const SolveOptions& options) {
  if (std::string fault = ValidatePuzzleShape(puzzle); !fault.empty()) {
    throw std::invalid_argument(fault);
  }
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(std::max(0.0, options.maxSeconds)));
  SolveReport report;
  if (std::string fault = DescribeImpossibleClues(puzzle); !fault.empty()) {
    report.verdict = Verdict::None;
    report.reason = fault;
    return report;
  }
  Board board(puzzle.width, puzzle.height);
  Propagator propagator(puzzle);
  PropagationStats stats;
  const Progress progress = propagator.Run(board, stats);
  report.linePasses = stats.passes;
  report.lineSolves = stats.lineSolves;
  if (progress == Progress::Contradiction) {
    report.verdict = Verdict::None;
    report.reason = "line logic alone shows that no board fits every clue";
    return report;
  }
  if (progress == Progress::Solved) {
    report.verdict = Verdict::UniqueByLines;
    report.solution = std::move(board);
    return report;
  }
  Search search(puzzle, report, deadline);
  search.Explore(std::move(board));
  report.lineSolves += search.LineSolves();
  if (report.otherSolution) {
    report.verdict = Verdict::Several;
  } else if (search.StoppedForTime()) {
    report.verdict = Verdict::Unknown;
    report.reason = DescribeStop(options.maxSeconds, report);
  } else if (report.solution) {
    report.verdict = Verdict::UniqueNeedsSearch;
  } else {
    report.verdict = Verdict::None;
    report.reason = "the search tried every cell both ways and no board fits every clue";
  }
  if (report.verdict != Verdict::Unknown) report.proven.reset();
  return report;
}

}  // namespace nonogram
