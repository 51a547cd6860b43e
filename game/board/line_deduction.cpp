/*
 * Works out which unknown cells of one line are settled by its run lengths and the marks already
 * on it. Analyse weighs every placement of the runs through two tables, and the public functions
 * read from it whether any fits, which cells are settled, or the first rule in a fixed order that
 * settles something. Rules report unknown cells alone, and one that finds none passes the turn to
 * the next.
 */
#include "game/board/line_deduction.h"
#include "game/support/int_index.h"

#include <algorithm>
#include <numeric>

namespace Gridlo {
namespace {


// A table of booleans [run count][cell position], both counted from 0.
class Table {
 public:
  Table(int rows, int columns)
      : columns_(columns), cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), false) {}
  bool Get(int row, int column) const { return At(cells_, row * columns_ + column); }
  void Set(int row, int column, bool value) { At(cells_, row * columns_ + column) = value; }

 private:
  int columns_;
  std::vector<bool> cells_;
};

// Where each run can lie and what each cell can be, over every placement that fits.
struct Placements {
  // Test this first: when false, minStart and maxStart stay empty and both cell lists are all
  // false.
  bool fits = false;
  std::vector<int> minStart;
  std::vector<int> maxStart;
  std::vector<bool> canColor;
  std::vector<bool> canEmpty;
};

class MarkCounts {
 public:
  // Entry i totals the marks before cell i, so a range lacks a mark when both its ends hold the
  // same total. Color, Unknown, Color gives colour totals 0, 1, 1, 2, and NoColor(1, 2) compares 1
  // with 1.
  explicit MarkCounts(std::span<const LineMark> line)
      : colors_(line.size() + 1, 0), crosses_(line.size() + 1, 0) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      colors_[i + 1] = colors_[i] + (line[i] == LineMark::Color ? 1 : 0);
      crosses_[i + 1] = crosses_[i] + (line[i] == LineMark::Cross ? 1 : 0);
    }
  }
  // Over the cells [from, to).
  bool NoColor(int from, int to) const { return At(colors_, to) == At(colors_, from); }
  bool NoCross(int from, int to) const { return At(crosses_, to) == At(crosses_, from); }

 private:
  std::vector<int> colors_;
  std::vector<int> crosses_;
};

// prefix[i][p]: runs 0..i-1 fit in the cells [0, p); suffix[i][p]: runs i..k-1 fit in [p, n).
// Both count a placement only when it covers every coloured cell of its part.
Placements Analyse(std::span<const int> runs, std::span<const LineMark> line) {
  const int n = static_cast<int>(line.size());
  const int k = static_cast<int>(runs.size());
  const MarkCounts counts(line);
  auto notColor = [&](int cell) { return At(line, cell) != LineMark::Color; };
  Table prefix(k + 1, n + 1);
  Table suffix(k + 1, n + 1);
  for (int p = 0; p <= n; ++p) prefix.Set(0, p, counts.NoColor(0, p));
  for (int p = 0; p <= n; ++p) suffix.Set(k, p, counts.NoColor(p, n));
  for (int i = 1; i <= k; ++i) {
    for (int p = 0; p <= n; ++p) {
      // Either the part's last cell stays empty, or, tried next, run i - 1 ends exactly at p. The
      // loop order has already filled the entries read here.
      bool fits = p > 0 && notColor(p - 1) && prefix.Get(i, p - 1);
      const int start = p - At(runs, i - 1);
      if (!fits && start >= 0 && counts.NoCross(start, p)) {
        // A run after the first needs an uncoloured separator before it, so the earlier runs must
        // fit in [0, start - 1).
        fits = i == 1 ? prefix.Get(0, start) : start >= 1 && notColor(start - 1) && prefix.Get(i - 1, start - 1);
      }
      prefix.Set(i, p, fits);
    }
  }
  for (int i = k - 1; i >= 0; --i) {
    // Runs backwards because each entry reads position p + 1 of its own row and the row of the
    // next run.
    for (int p = n; p >= 0; --p) {
      bool fits = p < n && notColor(p) && suffix.Get(i, p + 1);
      const int end = p + At(runs, i);
      if (!fits && end <= n && counts.NoCross(p, end)) {
        fits = i == k - 1 ? suffix.Get(k, end) : end < n && notColor(end) && suffix.Get(i + 1, end + 1);
      }
      suffix.Set(i, p, fits);
    }
  }

  Placements result;
  result.fits = prefix.Get(k, n);
  result.canColor.assign(line.size(), false);
  result.canEmpty.assign(line.size(), false);
  if (!result.fits) return result;
  // Holds changes, not counts: +1 where a placement starts and -1 just past its end, with a spare
  // entry for an end at n. The running sum below turns them into counts.
  std::vector<int> cover(line.size() + 1, 0);
  for (int i = 0; i < k; ++i) {
    const int length = At(runs, i);
    int minStart = n, maxStart = -1;
    for (int start = 0; start + length <= n; ++start) {
      const int end = start + length;
      if (!counts.NoCross(start, end)) continue;
      // Runs 2, 1 in five unknown cells: run 0 can start at 0 or 1, since from 2 no room is left
      // for run 1, which itself can start at 3 or 4.
      const bool before = i == 0 ? prefix.Get(0, start) : start >= 1 && notColor(start - 1) && prefix.Get(i, start - 1);
      const bool after = i == k - 1 ? suffix.Get(k, end) : end < n && notColor(end) && suffix.Get(i + 1, end + 1);
      if (!before || !after) continue;
      minStart = std::min(minStart, start);
      maxStart = std::max(maxStart, start);
      ++At(cover, start);
      --At(cover, end);
    }
    result.minStart.push_back(minStart);
    result.maxStart.push_back(maxStart);
  }
  int covered = 0;
  for (int c = 0; c < n; ++c) {
    covered += At(cover, c);
    At(result.canColor, c) = covered > 0;
    if (!notColor(c)) continue;
    bool canEmpty = false;
    // The cell can be empty if some split puts runs 0..i-1 wholly before it and the rest wholly
    // after it.
    for (int i = 0; i <= k && !canEmpty; ++i) canEmpty = prefix.Get(i, c) && suffix.Get(i, c + 1);
    At(result.canEmpty, c) = canEmpty;
  }
  return result;
}

bool IsUnknown(std::span<const LineMark> line, int cell) { return At(line, cell) == LineMark::Unknown; }

// The unknown cells of [from, to) given one mark.
void MarkUnknown(std::span<const LineMark> line, int from, int to, LineMark mark, std::vector<ForcedCell>& cells) {
  // Clipping lets callers name the cell before the line or the one past its end.
  for (int c = std::max(from, 0); c < std::min<int>(to, static_cast<int>(line.size())); ++c) {
    if (IsUnknown(line, c)) cells.push_back({c, mark});
  }
}

std::optional<LineDeduction> Deduction(DeductionRule rule, std::vector<ForcedCell> cells, int runIndex = -1) {
  if (cells.empty()) return std::nullopt;
  std::sort(cells.begin(), cells.end(), [](const ForcedCell& a, const ForcedCell& b) { return a.index < b.index; });
  // One rule can name a cell twice: with runs 1, 1, 1 and coloured cells at 1 and 3, both ask for
  // the cross at 2. Sorting puts such pairs side by side for unique.
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return LineDeduction{rule, std::move(cells), runIndex};
}

struct Segment {
  int start = 0;
  int length = 0;
};

// Maximal stretches of cells that satisfy a test, in reading order.
template <typename Test>
std::vector<Segment> Segments(std::span<const LineMark> line, Test inside) {
  std::vector<Segment> segments;
  const int n = static_cast<int>(line.size());
  for (int c = 0; c < n; ++c) {
    if (!inside(At(line, c))) continue;
    if (segments.empty() || segments.back().start + segments.back().length != c) segments.push_back({c, 0});
    ++segments.back().length;
  }
  return segments;
}

std::optional<LineDeduction> EmptyRule(std::span<const int> runs, std::span<const LineMark> line) {
  if (!runs.empty()) return std::nullopt;
  std::vector<ForcedCell> cells;
  MarkUnknown(line, 0, static_cast<int>(line.size()), LineMark::Cross, cells);
  return Deduction(DeductionRule::Empty, std::move(cells));
}

std::optional<LineDeduction> FullRule(std::span<const int> runs, std::span<const LineMark> line) {
  // The tightest packing, with one cell between neighbours: runs 3, 1 need 3 + 1 + 1 = 5, so five
  // cells become colour at 0 to 2, a cross at 3 and colour at 4.
  const int span = std::accumulate(runs.begin(), runs.end(), 0) + static_cast<int>(runs.size()) - 1;
  if (runs.empty() || span != static_cast<int>(line.size())) return std::nullopt;
  std::vector<ForcedCell> cells;
  int at = 0;
  for (const int length : runs) {
    MarkUnknown(line, at, at + length, LineMark::Color, cells);
    MarkUnknown(line, at + length, at + length + 1, LineMark::Cross, cells);
    at += length + 1;
  }
  return Deduction(DeductionRule::Full, std::move(cells));
}

std::optional<LineDeduction> CompleteRule(std::span<const int> runs, std::span<const LineMark> line) {
  if (runs.empty()) return std::nullopt;
  const auto colored = Segments(line, [](LineMark mark) { return mark == LineMark::Color; });
  // Passing both ends makes the counts matter too, so a missing or extra coloured stretch gives
  // false.
  const bool allRunsThere = std::equal(colored.begin(), colored.end(), runs.begin(), runs.end(),
                                       [](const Segment& segment, int length) { return segment.length == length; });
  std::vector<ForcedCell> cells;
  if (allRunsThere) {
    MarkUnknown(line, 0, static_cast<int>(line.size()), LineMark::Cross, cells);
    return Deduction(DeductionRule::Complete, std::move(cells));
  }
  // A run as long as the largest clue number cannot grow: crosses close it at both ends.
  const int longest = *std::max_element(runs.begin(), runs.end());
  for (const Segment& segment : colored) {
    if (segment.length != longest) continue;
    MarkUnknown(line, segment.start - 1, segment.start, LineMark::Cross, cells);
    MarkUnknown(line, segment.start + segment.length, segment.start + segment.length + 1, LineMark::Cross, cells);
  }
  return Deduction(DeductionRule::Complete, std::move(cells));
}

std::optional<LineDeduction> GapRule(std::span<const int> runs, std::span<const LineMark> line) {
  if (runs.empty()) return std::nullopt;
  const int shortest = *std::min_element(runs.begin(), runs.end());
  const MarkCounts counts(line);
  std::vector<ForcedCell> cells;
  for (const Segment& gap : Segments(line, [](LineMark mark) { return mark != LineMark::Cross; })) {
    // With a shortest run of 2, a lone unknown cell between two crosses is crossed out.
    if (gap.length < shortest && counts.NoColor(gap.start, gap.start + gap.length)) {
      MarkUnknown(line, gap.start, gap.start + gap.length, LineMark::Cross, cells);
    }
  }
  return Deduction(DeductionRule::Gap, std::move(cells));
}

// The first run whose range, as the placements allow it, leaves cells it covers wherever it lies.
std::optional<LineDeduction> RunCoverRule(DeductionRule rule, std::span<const int> runs, std::span<const LineMark> line,
                                          const Placements& placements) {
  for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
    std::vector<ForcedCell> cells;
    // The cells from the latest start to the end of the earliest placement are covered wherever
    // the run lies. A run of 3 in five open cells starts at 0 to 2, which leaves [2, 3), cell 2.
    MarkUnknown(line, At(placements.maxStart, i), At(placements.minStart, i) + At(runs, i), LineMark::Color, cells);
    if (auto deduction = Deduction(rule, std::move(cells), i)) return deduction;
  }
  return std::nullopt;
}

// Where a run lies ignoring the coloured cells: only the crosses and the edges hold it.
std::optional<LineDeduction> OverlapRule(std::span<const int> runs, std::span<const LineMark> line) {
  std::vector<LineMark> crossesOnly(line.begin(), line.end());
  std::replace(crossesOnly.begin(), crossesOnly.end(), LineMark::Color, LineMark::Unknown);
  const Placements placements = Analyse(runs, crossesOnly);
  if (!placements.fits) return std::nullopt;
  return RunCoverRule(DeductionRule::Overlap, runs, line, placements);
}

std::optional<LineDeduction> UnreachableRule(std::span<const LineMark> line, const Placements& placements) {
  std::vector<ForcedCell> cells;
  for (int c = 0; c < static_cast<int>(line.size()); ++c) {
    // One run of 2 in five cells with cell 1 coloured starts at 0 or 1, so cells 3 and 4 get
    // crosses.
    if (IsUnknown(line, c) && !At(placements.canColor, c)) cells.push_back({c, LineMark::Cross});
  }
  return Deduction(DeductionRule::Unreachable, std::move(cells));
}

// What is left: cells coloured in every placement, though by different runs in different ones.
std::optional<LineDeduction> EveryPlacementRule(std::span<const LineMark> line, const Placements& placements) {
  std::vector<ForcedCell> cells;
  for (int c = 0; c < static_cast<int>(line.size()); ++c) {
    // Runs 2, 2 in eight cells, crosses at 2 and 5, cell 3 coloured: the runs start at 0 and 3 or
    // at 3 and 6. Cell 4 belongs to either run, yet is coloured both times.
    if (IsUnknown(line, c) && !At(placements.canEmpty, c)) cells.push_back({c, LineMark::Color});
  }
  return Deduction(DeductionRule::Overlap, std::move(cells));
}

}  // namespace

bool LineFits(std::span<const int> runs, std::span<const LineMark> line) { return Analyse(runs, line).fits; }

std::optional<std::vector<LineMark>> ForcedLine(std::span<const int> runs, std::span<const LineMark> line) {
  const Placements placements = Analyse(runs, line);
  if (!placements.fits) return std::nullopt;
  std::vector<LineMark> forced(line.size(), LineMark::Unknown);
  for (std::size_t c = 0; c < line.size(); ++c) {
    // Cells already marked stay Unknown in the result, so it holds new marks only.
    if (line[c] != LineMark::Unknown) continue;
    if (!placements.canColor[c]) forced[c] = LineMark::Cross;
    if (!placements.canEmpty[c]) forced[c] = LineMark::Color;
  }
  return forced;
}

std::optional<LineDeduction> SimplestDeduction(std::span<const int> runs, std::span<const LineMark> line) {
  const Placements placements = Analyse(runs, line);
  if (!placements.fits) return std::nullopt;
  for (auto rule : {EmptyRule, FullRule, CompleteRule, GapRule, OverlapRule}) {
    if (auto deduction = rule(runs, line)) return deduction;
  }
  // Here the placements also respect coloured cells. For a run of 3 in six cells with cell 1
  // coloured, OverlapRule sees starts 0 to 3 and finds nothing; now only 0 and 1 remain, which
  // colours cell 2.
  if (auto edge = RunCoverRule(DeductionRule::Edge, runs, line, placements)) return edge;
  if (auto unreachable = UnreachableRule(line, placements)) return unreachable;
  return EveryPlacementRule(line, placements);
}

}  // namespace Gridlo
