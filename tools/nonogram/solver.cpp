/*
 * Decides whether a puzzle has no solution, one or several, and how much work that takes. Solve
 * checks the clues and runs plain line solving first; only a board that gets stuck goes to Search,
 * which alternates probing single cells with branching on a guess. Search writes solutions and
 * counters straight into the caller's report, and the verdict is read from which solution slots
 * are filled. It stops at the second solution, so several means at least two, not a full count.
 */
#include "tools/nonogram/solver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/nonogram/propagator.h"

namespace nonogram {
namespace {

// Probing, then branching on the most telling cell, until two solutions are found or the
// space is exhausted. Every board handed around is at a fixpoint of line solving.
class Search {
 public:
  Search(const Puzzle& puzzle, SolveReport& report) : propagator_(puzzle), report_(report) {}

  // Takes the board by value, since probing fills it in. Probe either refutes it, completes it or
  // names a cell to branch on. The two guesses differ in that cell, so solutions found under them
  // cannot be the same board.
  void Explore(Board board) {
    if (Found() >= 2) return;
    CellPosition branch;
    if (!Probe(board, branch)) return;
    if (board.IsComplete()) {
      Record(board);
      return;
    }
    for (Cell guess : {Cell::Filled, Cell::Empty}) {
      Board next = board;
      next.Set(branch.column, branch.row, guess);
      ++report_.branches;
      // A contradiction matches neither case below and simply drops this guess.
      const Progress progress = propagator_.RunFrom(next, branch.column, branch.row, stats_);
      if (progress == Progress::Solved) {
        Record(next);
      } else if (progress == Progress::Stuck) {
        Explore(std::move(next));
      }
      if (Found() >= 2) return;
    }
  }

  long long LineSolves() const { return stats_.lineSolves; }

 private:
  int Found() const { return (report_.solution ? 1 : 0) + (report_.otherSolution ? 1 : 0); }

  void Record(const Board& board) {
    if (!report_.solution) {
      report_.solution = board;
    } else if (!report_.otherSolution) {
      report_.otherSolution = board;
    }
  }

  // Tries both values of every unknown cell. A value that contradicts forces the other;
  // cells that come out the same both ways are known. Returns false when the board has
  // no solution; otherwise leaves in `branch` the cell whose trials told the most.
  bool Probe(Board& board, CellPosition& branch) {
    // Passes repeat as long as one learns something, because a cell settled late in a pass can
    // make an earlier cell's trials tell more.
    for (;;) {
      bool learned = false;
      int bestScore = -1;
      for (int row = 0; row < board.Height(); ++row) {
        for (int column = 0; column < board.Width(); ++column) {
          if (board.At(column, row) != Cell::Unknown) continue;
          Board filled = board;
          const Progress ifFilled = Try(filled, column, row, Cell::Filled);
          // Copied before the second trial, because the same Found() call is read again below for
          // the empty trial's cells.
          foundIfFilled_ = propagator_.Found();
          Board empty = board;
          const Progress ifEmpty = Try(empty, column, row, Cell::Empty);
          if (ifFilled == Progress::Contradiction && ifEmpty == Progress::Contradiction) {
            return false;
          }
          if (ifFilled == Progress::Contradiction || ifEmpty == Progress::Contradiction) {
            // The surviving trial has already been propagated, so its whole board is taken over
            // with everything it deduced and needs no further run.
            board = ifFilled == Progress::Contradiction ? std::move(empty) : std::move(filled);
            learned = true;
            continue;
          }
          if (KeepAgreement(board, filled, empty)) {
            learned = true;
            // Agreed cells are set directly on the board, so line solving has to run again to
            // bring it back to a fixpoint before the next trial.
            if (propagator_.Run(board, stats_) == Progress::Contradiction) return false;
            continue;
          }
          const int gainFilled = static_cast<int>(foundIfFilled_.size());
          const int gainEmpty = static_cast<int>(propagator_.Found().size());
          // The weaker trial counts first and the sum breaks ties: gains of 1 and 40 score 4096 +
          // 41 = 4137, gains of 2 and 2 score 8192 + 4 = 8196 and win. The sum cannot outweigh the
          // minimum while it stays below 4096. On equal scores the earlier cell is kept.
          const int score = std::min(gainFilled, gainEmpty) * 4096 + gainFilled + gainEmpty;
          if (score > bestScore) {
            bestScore = score;
            branch = {column, row};
          }
        }
      }
      // `branch` is only used after a pass that learned nothing, so its score was measured on the
      // board as it now stands. Such a pass on an incomplete board has scored at least one cell,
      // so `branch` is set.
      if (board.IsComplete() || !learned) return true;
    }
  }

  Progress Try(Board& board, int column, int row, Cell value) {
    ++report_.probes;
    board.Set(column, row, value);
    return propagator_.RunFrom(board, column, row, stats_);
  }

  // Cells both trials found alike hold in every solution. Only the cells the first trial
  // found can qualify.
  bool KeepAgreement(Board& board, const Board& filled, const Board& empty) const {
    bool changed = false;
    for (const CellPosition& cell : foundIfFilled_) {
      const Cell value = filled.At(cell.column, cell.row);
      // The probed cell itself holds opposite values in the two boards, so it never counts as
      // agreement.
      if (value == empty.At(cell.column, cell.row)) {
        board.Set(cell.column, cell.row, value);
        changed = true;
      }
    }
    return changed;
  }

  Propagator propagator_;
  SolveReport& report_;
  PropagationStats stats_;
  std::vector<CellPosition> foundIfFilled_;
};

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
  }
  return "none";
}

SolveReport Solve(const Puzzle& puzzle) {
  // Malformed clues throw, while clues that are well formed but contradict each other are an
  // ordinary result with verdict None. An empty clue is accepted as a line without runs.
  if (puzzle.width < 1 || puzzle.height < 1 ||
      static_cast<int>(puzzle.rows.size()) != puzzle.height ||
      static_cast<int>(puzzle.columns.size()) != puzzle.width) {
    throw std::invalid_argument("clue lists do not match a " + std::to_string(puzzle.width) + "x" +
                                std::to_string(puzzle.height) + " board");
  }
  for (const auto* clues : {&puzzle.rows, &puzzle.columns}) {
    for (const Clue& clue : *clues) {
      for (int length : clue) {
        if (length < 1) throw std::invalid_argument("a clue holds a run shorter than 1");
      }
    }
  }
  SolveReport report;
  Board board(puzzle.width, puzzle.height);
  Propagator propagator(puzzle);
  PropagationStats stats;
  const Progress progress = propagator.Run(board, stats);
  // Passes are those of this first run alone; line solves made during the search are added further
  // down.
  report.linePasses = stats.passes;
  report.lineSolves = stats.lineSolves;
  if (progress == Progress::Contradiction) {
    report.verdict = Verdict::None;
    return report;
  }
  if (progress == Progress::Solved) {
    report.verdict = Verdict::UniqueByLines;
    report.solution = std::move(board);
    return report;
  }
  Search search(puzzle, report);
  search.Explore(std::move(board));
  report.lineSolves += search.LineSolves();
  // Record fills `solution` before `otherSolution`, so the second being set implies both are.
  // Neither set means the search ruled out every guess.
  if (report.otherSolution) {
    report.verdict = Verdict::Several;
  } else if (report.solution) {
    report.verdict = Verdict::UniqueNeedsSearch;
  } else {
    report.verdict = Verdict::None;
  }
  return report;
}

}  // namespace nonogram
