/*
 * Computes sizes and positions from plain numbers, with no state kept between calls. For stacks,
 * ChildSizesForAxis prepares each child, StackTotals sums them up, and PlaceAlongStack or
 * PlaceAcrossStack turns them into placements. For grids, PlannedCells decides how many cells a
 * line holds, GridShapeFor trims that to the child count, and GridCellPositions walks the cells.
 * Both kinds align their content through StartOffset, while GridTotals gives the size a grid
 * reports to a group around it.
 */
#include "engine/widgets/layout_math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace eng {

float AlignmentOnAxis(ChildAlignment alignment, int axis) {
  // Relies on the enum listing three columns per row, top row first. LowerCenter is 7, so x gives
  // 7 % 3 = 1, or 0.5, and y gives 7 / 3 = 2, or 1.0.
  const int index = static_cast<int>(alignment);
  const int step = axis == 0 ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

LayoutSizes ChildSizesForAxis(const LayoutSizes& own, float currentSize, bool controlSize,
                              bool forceExpand) {
  // An uncontrolled child has its minimum equal to its preferred size, so it cannot shrink.
  // Force-expand can still give it a wider slot, inside which Place aligns it at its own size.
  LayoutSizes s = controlSize ? own : LayoutSizes{currentSize, currentSize, 0.0f};
  s.preferred = std::max(s.preferred, s.min);
  if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutSizes StackTotals(const std::vector<LayoutSizes>& children, const AxisSettings& settings,
                        bool alongStack) {
  // Along the stack, padding 10, spacing 5 and preferred sizes 20 and 30 give 10 + 25 + 35 - 5 =
  // 65. Across it, the same children give max(30, 40) = 40.
  LayoutSizes total{settings.paddingTotal, settings.paddingTotal, 0.0f};
  for (const LayoutSizes& c : children) {
    if (alongStack) {
      total.min += c.min + settings.spacing;
      total.preferred += c.preferred + settings.spacing;
      total.flexible += c.flexible;
    } else {
      total.min = std::max(total.min, c.min + settings.paddingTotal);
      total.preferred = std::max(total.preferred, c.preferred + settings.paddingTotal);
      total.flexible = std::max(total.flexible, c.flexible);
    }
  }
  // The loop adds a spacing after every child, so one too many is taken off. With no children none
  // was added, and the total must stay at the padding.
  if (alongStack && !children.empty()) {
    total.min -= settings.spacing;
    total.preferred -= settings.spacing;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

namespace {

// Where content of `required` size starts when the rest of the space is shared out by
// the alignment.
float StartOffset(const AxisSettings& s, float required) {
  // The surplus may be negative, and then the content overflows according to its alignment: with
  // available 100, padding 5 on each side and required 110, centred content starts at 5 - 10 = -5.
  const float surplus = s.available - (required + s.paddingTotal);
  return s.paddingStart + surplus * s.alignment;
}

AxisPlacement Place(const AxisSettings& s, float position, float size, float current) {
  if (s.controlSize) return {position, size};
  // The child keeps its size and is shifted within its slot: a 40 wide child in a 60 wide slot
  // moves by 10 when centred.
  return {position + (size - current) * s.alignment, current};
}

}  // namespace

std::vector<AxisPlacement> PlaceAlongStack(const std::vector<LayoutSizes>& children,
                                           const std::vector<float>& currentSizes,
                                           const AxisSettings& settings) {
  const LayoutSizes total = StackTotals(children, settings, true);
  float position = settings.paddingStart;
  float perFlexible = 0.0f;
  // Only one use of the surplus applies: a share for flexible children or an offset for the whole
  // row. With available 200, two children preferring 50 and flexible 1 and 3, each unit is worth
  // 100 / 4 = 25, giving sizes 75 and 125. The padding is subtracted for StartOffset because that
  // adds it back itself.
  const float surplus = settings.available - total.preferred;
  if (surplus > 0) {
    if (total.flexible <= 0)
      position = StartOffset(settings, total.preferred - settings.paddingTotal);
    else
      perFlexible = surplus / total.flexible;
  }
  float towardsPreferred = 0.0f;
  // Guards the division. With minimums totalling 40, preferred sizes totalling 100 and 70
  // available, the factor is 0.5, so every child sits halfway between its two sizes. Below the
  // total minimum it clamps to 0 and the children overflow.
  if (total.min != total.preferred)
    towardsPreferred = Clamp01((settings.available - total.min) / (total.preferred - total.min));

  std::vector<AxisPlacement> out;
  out.reserve(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const LayoutSizes& c = children[i];
    const float size = Lerp(c.min, c.preferred, towardsPreferred) + c.flexible * perFlexible;
    out.push_back(Place(settings, position, size, currentSizes[i]));
    // Advances by the slot size, not by the size an uncontrolled child kept, so neighbours stay in
    // their own slots.
    position += size + settings.spacing;
  }
  return out;
}

std::vector<AxisPlacement> PlaceAcrossStack(const std::vector<LayoutSizes>& children,
                                            const std::vector<float>& currentSizes,
                                            const AxisSettings& settings) {
  const float inner = settings.available - settings.paddingTotal;
  std::vector<AxisPlacement> out;
  out.reserve(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const LayoutSizes& c = children[i];
    // Flexible children take the whole inner size; others stop at their preferred size.
    const float most = c.flexible > 0 ? settings.available : c.preferred;
    // The minimum wins even over the inner size. With inner 80, a child of minimum 20 and
    // preferred 50 gets 50, or 80 if flexible, while a minimum of 100 gives 100 and overflows.
    const float size = inner < c.min ? c.min : std::min(inner, std::max(most, c.min));
    out.push_back(Place(settings, StartOffset(settings, size), size, currentSizes[i]));
  }
  return out;
}

namespace {

int CellsThatFit(float available, float cell, float spacing) {
  // A cell that takes up no room would divide by zero, so the count is treated as unlimited.
  if (cell + spacing <= 0) return std::numeric_limits<int>::max();
  // One spacing is added because the last cell needs none after it: 320 available with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small tolerance keeps float rounding from losing a
  // cell that fits exactly, and at least one cell is returned so callers can divide by the result.
  return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

// Rounds up without adding to count first, which could overflow when per is the largest int.
int CeilDiv(int count, int per) { return count / per + (count % per > 0 ? 1 : 0); }

}  // namespace

namespace {

// Columns and rows before they are cut down to what the children fill; the count along
// the start axis is how many cells a line holds before the next line begins.
GridShape PlannedCells(int count, const GridSettings& s) {
  const int fixed = std::max(1, s.constraintCount);
  GridShape cells;
  switch (s.constraint) {
    case GridConstraint::FixedColumnCount:
      cells.columns = fixed;
      // When the children fit in one line, the other count stays at its default of 1.
      if (count > fixed) cells.rows = CeilDiv(count, fixed);
      break;
    case GridConstraint::FixedRowCount:
      cells.rows = fixed;
      if (count > fixed) cells.columns = CeilDiv(count, fixed);
      break;
    case GridConstraint::Flexible:
      cells.columns = CellsThatFit(s.available.x - s.padding.horizontal(), s.cellSize.x, s.spacing.x);
      cells.rows = CellsThatFit(s.available.y - s.padding.vertical(), s.cellSize.y, s.spacing.y);
      break;
  }
  return cells;
}

int CellsPerLine(const GridShape& planned, const GridSettings& s) {
  return s.startAxis == GridAxis::Horizontal ? planned.columns : planned.rows;
}

}  // namespace

GridShape GridShapeFor(int count, const GridSettings& s) {
  const GridShape planned = PlannedCells(count, s);
  // Treating an empty grid as one cell keeps the upper bounds of the clamps at 1 or more. Five
  // children with 3 columns and 4 rows planned, filled horizontally, need 2 lines, so the shape is
  // 3 by 2.
  const int n = std::max(count, 1);
  const int lines = CeilDiv(n, CellsPerLine(planned, s));
  if (s.startAxis == GridAxis::Horizontal)
    return {std::clamp(planned.columns, 1, n), std::clamp(planned.rows, 1, lines)};
  return {std::clamp(planned.columns, 1, lines), std::clamp(planned.rows, 1, n)};
}

std::vector<Vec2> GridCellPositions(int count, const GridSettings& s) {
  std::vector<Vec2> out;
  if (count <= 0) return out;
  const GridShape shape = GridShapeFor(count, s);
  const int perLine = CellsPerLine(PlannedCells(count, s), s);

  const Vec2 required{static_cast<float>(shape.columns) * s.cellSize.x +
                          static_cast<float>(shape.columns - 1) * s.spacing.x,
                      static_cast<float>(shape.rows) * s.cellSize.y +
                          static_cast<float>(shape.rows - 1) * s.spacing.y};
  // Sets only the fields that StartOffset reads.
  const auto start = [&](int axis) {
    AxisSettings a;
    a.available = AxisOf(s.available, axis);
    a.paddingStart = s.padding.start(axis);
    a.paddingTotal = s.padding.total(axis);
    a.alignment = AlignmentOnAxis(s.childAlignment, axis);
    return StartOffset(a, AxisOf(required, axis));
  };
  const Vec2 origin{start(0), start(1)};
  const bool fromRight =
      s.startCorner == GridCorner::UpperRight || s.startCorner == GridCorner::LowerRight;
  const bool fromBottom =
      s.startCorner == GridCorner::LowerLeft || s.startCorner == GridCorner::LowerRight;

  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const bool horizontal = s.startAxis == GridAxis::Horizontal;
    // The remainder is the place within a line and the quotient is the line; the start axis
    // decides which of them is the column.
    int x = horizontal ? i % perLine : i / perLine;
    int y = horizontal ? i / perLine : i % perLine;
    // Mirrors the index inside the block, so a different start corner changes the filling order
    // but not where the block begins. With 3 columns, the first child goes to column 2.
    if (fromRight) x = shape.columns - 1 - x;
    if (fromBottom) y = shape.rows - 1 - y;
    out.push_back({origin.x + (s.cellSize.x + s.spacing.x) * static_cast<float>(x),
                   origin.y + (s.cellSize.y + s.spacing.y) * static_cast<float>(y)});
  }
  return out;
}

LayoutSizes GridTotals(int count, const GridSettings& s, int axis) {
  const int fixed = std::max(1, s.constraintCount);
  // An empty grid is only its padding.
  const auto span = [&](int cells) {
    const float cell = AxisOf(s.cellSize, axis), gap = AxisOf(s.spacing, axis);
    if (cells <= 0) return s.padding.total(axis);
    return s.padding.total(axis) + (cell + gap) * static_cast<float>(cells) - gap;
  };
  // Fixed counts below ask for their full number of columns or rows, even when there are fewer
  // children.
  if (count <= 0) return {span(0), span(0), 0.0f};
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (s.constraint == GridConstraint::FixedColumnCount) {
      minColumns = preferredColumns = fixed;
    } else if (s.constraint == GridConstraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
      // A flexible grid prefers a roughly square block but accepts a single column: 10 children
      // prefer 4 columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    return {span(minColumns), span(preferredColumns), 0.0f};
  }
  int rows = fixed;
  if (s.constraint == GridConstraint::FixedColumnCount) {
    rows = CeilDiv(count, fixed);
  } else if (s.constraint == GridConstraint::Flexible) {
    // Uses the available width even though this is the height axis, so the width must be settled
    // first.
    rows = CeilDiv(count, CellsThatFit(s.available.x - s.padding.horizontal(), s.cellSize.x,
                                       s.spacing.x));
  }
  const float size = span(rows);
  return {size, size, 0.0f};
}

}  // namespace eng
