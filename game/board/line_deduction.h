// What line logic alone forces in one row or column of the player's board, and the
// simplest rule that shows it: the logic hint explains a deduction instead of revealing
// cells of the solution. Pure functions on plain lines; no board, widget or engine.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Gridlo {

// A cell as line logic sees it: a refused colouring counts as a cross.
enum class LineMark { Unknown, Color, Cross };

// The rules, from the simplest to explain to the least simple.
enum class DeductionRule {
  Empty,        // the clue is empty: every cell is a cross
  Full,         // the runs and their gaps fill the line exactly
  Complete,     // the coloured cells already are the runs (or a run as long as the largest)
  Gap,          // a space between crosses too small for any run
  Overlap,      // a run covers some cells wherever it lies
  Edge,         // a run pushed from an edge or held by a coloured cell covers some cells
  Unreachable,  // no run can reach these cells
};

struct ForcedCell {
  int index = 0;  // in reading order: a row from the left, a column from the top
  LineMark mark = LineMark::Unknown;
  bool operator==(const ForcedCell&) const = default;
};

struct LineDeduction {
  DeductionRule rule = DeductionRule::Empty;
  std::vector<ForcedCell> cells;  // unknown cells only, in ascending index
  int runIndex = -1;              // the clue number an overlap or edge is about, else -1
};

// Every unknown cell that is the same in every placement of the runs that fits the marks:
// each cell's mark as forced (Unknown where placements differ), or nothing when no
// placement fits. Runs are the clue numbers in reading order; an empty clue is no runs.
std::optional<std::vector<LineMark>> ForcedLine(std::span<const int> runs, std::span<const LineMark> line);

// The simplest rule that forces at least one unknown cell, with exactly the cells that rule
// gives (always a part of what ForcedLine finds); nothing when the marks fit no placement
// or the line holds nothing more to deduce.
std::optional<LineDeduction> SimplestDeduction(std::span<const int> runs, std::span<const LineMark> line);

// Whether some placement of the runs fits the marks.
bool LineFits(std::span<const int> runs, std::span<const LineMark> line);

}  // namespace Gridlo
