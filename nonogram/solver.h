// Decides whether a puzzle's clues have no, one or several solutions, and how hard the
// one solution is to reach: by line solving alone, or only with search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nonogram/puzzle.h"

namespace nonogram {

enum class Verdict { UniqueByLines, UniqueNeedsSearch, Several, None, Unknown };

// "unique-by-lines", "unique-needs-search", "several", "none", "unknown".
std::string_view VerdictName(Verdict verdict);

struct SolveReport {
  Verdict verdict = Verdict::None;
  int linePasses = 0;                  // passes of line solving before any search
  long long lineSolves = 0;            // every line solved, the search's included
  long long probes = 0;                // trial settings of one cell during the search
  long long branches = 0;              // guesses the search had to take
  std::optional<Board> solution;       // the first solution found
  std::optional<Board> otherSolution;  // a second one, when there are several
  // For `unknown`: the cells that hold in every solution, as far as the search got.
  std::optional<Board> proven;
  // Why there is no solution (`none`) or no verdict (`unknown`); empty otherwise.
  std::string reason;
};

struct SolveOptions {
  // The search stops with the verdict `unknown` once it has run this long.
  double maxSeconds = 10.0;
};

// Throws std::invalid_argument when the clue lists do not match the size or a run is
// shorter than 1; every other fault of the clues is a puzzle without solution.
SolveReport Solve(const Puzzle& puzzle, const SolveOptions& options = {});

}  // namespace nonogram
