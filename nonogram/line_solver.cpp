/*
 * Finds forced cells by working out, for each split of the clue, whether the runs before a point
 * and the runs after it fit. SolveByTables first rejects clues that are too long and settles fully
 * known lines; PrepareCells must then run before FillForward and FillBackward, which read its
 * per-cell tables, and the last steps join both fills. The tables are members that keep old values
 * between calls, so each entry must be written again before it is read. Solve takes this route
 * only for lines longer than kMaskLineLimit.
 */
#include "nonogram/line_solver.h"

#include <algorithm>

namespace nonogram {
namespace {

// A line with nothing left to find only needs its runs compared with the clue.
bool RunsMatch(std::span<const int> clue, std::span<const Cell> line) {
  std::size_t next = 0;
  int run = 0;
  // Goes one step past the last cell, so that a run touching the line's end is closed and compared
  // too.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] == Cell::Filled) {
      ++run;
      continue;
    }
    if (run == 0) continue;
    if (next == clue.size() || clue[next] != run) return false;
    ++next;
    run = 0;
  }
  return next == clue.size();
}

}  // namespace

// Clue 2,1 needs 2 cells, then 1 for the gap and 1 for the run, so it just fits in 4. Returning as
// soon as the sum passes n keeps it from overflowing; an empty clue fits any length.
bool RunsCanFit(std::span<const int> clue, std::size_t n) {
  std::size_t needed = 0;
  for (int length : clue) {
    if (length < 1 || static_cast<std::size_t>(length) > n) return false;
    needed += static_cast<std::size_t>(length) + (needed > 0 ? 1 : 0);
    if (needed > n) return false;
  }
  return true;
}

void LineSolver::PrepareCells(std::span<const Cell> line) {
  const std::size_t n = line.size();
  notFilled_.resize(n);
  openBefore_.resize(n + 1);
  openBefore_[0] = 0;
  for (std::size_t i = 0; i < n; ++i) {
    notFilled_[i] = line[i] != Cell::Filled;
    // Unknown cells count as open. Filled, unknown, empty, filled gives 0, 1, 2, 0, 1, so a run of
    // 2 may end at position 2 but not at 4.
    openBefore_[i + 1] = line[i] == Cell::Empty ? 0 : openBefore_[i] + 1;
  }
}

void LineSolver::FillForward(std::span<const int> clue, std::size_t n) {
  const std::size_t k = clue.size();
  const std::size_t stride = n + 1;
  forward_.resize((k + 1) * stride);
  before_.resize(std::max<std::size_t>(k, 1) * stride);
  const std::uint8_t* notFilled = notFilled_.data();
  const int* open = openBefore_.data();

  std::uint8_t* none = forward_.data();
  none[0] = 1;
  // With no run placed, a prefix fits only up to the first filled cell, which nothing would cover.
  for (std::size_t i = 1; i <= n; ++i) none[i] = none[i - 1] & notFilled[i - 1];

  for (std::size_t j = 0; j < k; ++j) {
    const std::uint8_t* reached = forward_.data() + j * stride;
    std::uint8_t* gap = before_.data() + j * stride;
    std::uint8_t* next = forward_.data() + (j + 1) * stride;
    if (j == 0) {
      // The first run needs no gap in front and may start at position 0; a later one needs an
      // unfilled cell between it and the run before.
      std::copy(reached, reached + stride, gap);
    } else {
      gap[0] = 0;
      for (std::size_t s = 1; s <= n; ++s) gap[s] = notFilled[s - 1] & reached[s - 1];
    }
    const auto length = static_cast<std::size_t>(clue[j]);
    // The run cannot end before position `length`. These entries are cleared by hand because
    // resize keeps values from an earlier call.
    std::fill(next, next + std::min(length, stride), 0);
    for (std::size_t i = length; i <= n; ++i) {
      const std::uint8_t endsHere = (open[i] >= clue[j]) & gap[i - length];
      // Position i is reached either by leaving cell i - 1 unfilled after a prefix that already
      // fitted, or by ending run j exactly at i.
      next[i] = (notFilled[i - 1] & next[i - 1]) | endsHere;
    }
  }
}

void LineSolver::FillBackward(std::span<const int> clue, std::size_t n) {
  const std::size_t k = clue.size();
  const std::size_t stride = n + 1;
  backward_.resize((k + 1) * stride);
  after_.resize(std::max<std::size_t>(k, 1) * stride);
  const std::uint8_t* notFilled = notFilled_.data();
  const int* open = openBefore_.data();

  std::uint8_t* none = backward_.data() + k * stride;
  none[n] = 1;
  for (std::size_t i = n; i-- > 0;) none[i] = none[i + 1] & notFilled[i];

  // Goes from the last run to the first, since row j is built from row j + 1.
  for (std::size_t j = k; j-- > 0;) {
    const std::uint8_t* reached = backward_.data() + (j + 1) * stride;
    std::uint8_t* gap = after_.data() + j * stride;
    std::uint8_t* next = backward_.data() + j * stride;
    if (j + 1 == k) {
      std::copy(reached, reached + stride, gap);
    } else {
      gap[n] = 0;
      for (std::size_t e = 0; e < n; ++e) gap[e] = notFilled[e] & reached[e + 1];
    }
    const auto length = static_cast<std::size_t>(clue[j]);
    const std::size_t lastStart = n >= length ? n - length : 0;
    std::fill(next + (n >= length ? lastStart + 1 : 0), next + stride, 0);
    if (n < length) continue;
    for (std::size_t i = lastStart + 1; i-- > 0;) {
      const std::uint8_t startsHere = (open[i + length] >= clue[j]) & gap[i + length];
      next[i] = (notFilled[i] & next[i + 1]) | startsHere;
    }
  }
}

LineOutcome LineSolver::Solve(std::span<const int> clue, std::span<Cell> line) {
  return line.size() <= kMaskLineLimit ? SolveByMasks(clue, line) : SolveByTables(clue, line);
}

LineOutcome LineSolver::SolveByTables(std::span<const int> clue, std::span<Cell> line) {
  const std::size_t n = line.size();
  const std::size_t k = clue.size();
  const std::size_t stride = n + 1;

  if (!RunsCanFit(clue, n)) return {false, false};
  if (std::find(line.begin(), line.end(), Cell::Unknown) == line.end()) {
    return {RunsMatch(clue, line), false};
  }
  PrepareCells(line);
  FillForward(clue, n);
  // The forward table alone settles whether the line is consistent, so the backward one is built
  // only when there is something to narrow.
  if (!forward_[k * stride + n]) return {false, false};
  FillBackward(clue, n);

  // Cell c can stay empty when some j runs fit before it and the rest after it.
  canBeEmpty_.assign(n, 0);
  for (std::size_t j = 0; j <= k; ++j) {
    const std::uint8_t* fitBefore = forward_.data() + j * stride;
    // The extra 1 skips cell c itself: j runs fit in the cells before c and the others from c + 1
    // on.
    const std::uint8_t* fitAfter = backward_.data() + j * stride + 1;
    for (std::size_t c = 0; c < n; ++c) canBeEmpty_[c] |= fitBefore[c] & fitAfter[c];
  }

  // Cells that some placement of a run covers, with the other runs fitting around it.
  coverDelta_.assign(n + 1, 0);
  for (std::size_t j = 0; j < k; ++j) {
    const auto length = static_cast<std::size_t>(clue[j]);
    if (length > n) continue;
    const std::uint8_t* gapBefore = before_.data() + j * stride;
    const std::uint8_t* gapAfter = after_.data() + j * stride;
    for (std::size_t start = 0; start + length <= n; ++start) {
      const std::size_t end = start + length;
      const int fits = (openBefore_[end] >= clue[j]) & gapBefore[start] & gapAfter[end];
      // A run of 3 that can start at 1 adds 1 at index 1 and takes it off at 4, so the running sum
      // below is raised for cells 1 to 3 only.
      coverDelta_[start] += fits;
      coverDelta_[end] -= fits;
    }
  }

  LineOutcome outcome;
  int cover = 0;
  for (std::size_t c = 0; c < n; ++c) {
    cover += coverDelta_[c];
    if (line[c] != Cell::Unknown) continue;
    const bool canFill = cover > 0;
    const bool canEmpty = canBeEmpty_[c] != 0;
    // On a consistent line an unknown cell can take at least one of the two states, so equal
    // answers mean both are possible and the cell stays open.
    if (canFill == canEmpty) continue;
    line[c] = canFill ? Cell::Filled : Cell::Empty;
    outcome.changed = true;
  }
  return outcome;
}

}  // namespace nonogram
