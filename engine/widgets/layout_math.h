// The arithmetic of layout groups, free of objects: given the children's sizes along one
// axis and the group's settings, where each child goes. Positions are measured from the
// group's left edge (x) or top edge (y), growing rightwards or downwards.
#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace eng {

// A child's sizes along one axis.
struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
  constexpr bool operator==(const LayoutSizes&) const = default;
};

struct AxisPlacement {
  float position = 0.0f;  // from the start edge to the child's start edge
  float size = 0.0f;
  constexpr bool operator==(const AxisPlacement&) const = default;
};

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  constexpr bool operator==(const Padding&) const = default;
  constexpr float horizontal() const { return left + right; }
  constexpr float vertical() const { return top + bottom; }
  // Along an axis: the start side (left or top) and both sides together.
  constexpr float start(int axis) const { return axis == 0 ? left : top; }
  constexpr float total(int axis) const { return axis == 0 ? horizontal() : vertical(); }
};

enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 at the start edge, 0.5 centred, 1 at the far edge (right, or bottom).
float AlignmentOnAxis(ChildAlignment alignment, int axis);

inline float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The sizes a group works with for one child: its own sizes when the group controls the
// child's size, else its current size fixed; force-expand makes every child flexible.
LayoutSizes ChildSizesForAxis(const LayoutSizes& own, float currentSize, bool controlSize,
                              bool forceExpand);

// Settings of a group along one axis.
struct AxisSettings {
  float available = 0.0f;     // the group's size on this axis
  float paddingStart = 0.0f;  // left or top
  float paddingTotal = 0.0f;
  float spacing = 0.0f;       // between neighbours along the stack only
  float alignment = 0.0f;     // AlignmentOnAxis
  bool controlSize = true;
};

// The group's own sizes: along its stacking axis the children add up, across it the
// largest child counts; padding included either way.
LayoutSizes StackTotals(const std::vector<LayoutSizes>& children, const AxisSettings& settings,
                        bool alongStack);

// Children one after another along the stacking axis. Space beyond the preferred sizes
// goes to flexible children in proportion, or, when none is flexible, the row is aligned;
// a group smaller than preferred shrinks children from preferred towards minimum.
std::vector<AxisPlacement> PlaceAlongStack(const std::vector<LayoutSizes>& children,
                                           const std::vector<float>& currentSizes,
                                           const AxisSettings& settings);
// Each child on its own across the stacking axis.
std::vector<AxisPlacement> PlaceAcrossStack(const std::vector<LayoutSizes>& children,
                                            const std::vector<float>& currentSizes,
                                            const AxisSettings& settings);

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
  Vec2 available;
  Padding padding;
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
};

struct GridShape {
  int columns = 1;
  int rows = 1;
  constexpr bool operator==(const GridShape&) const = default;
};

// How many columns and rows `count` cells fill.
GridShape GridShapeFor(int count, const GridSettings& settings);
// Each cell's top-left corner from the group's top-left corner.
std::vector<Vec2> GridCellPositions(int count, const GridSettings& settings);
// The grid's own sizes along an axis (for a group around it); the rows follow the width.
LayoutSizes GridTotals(int count, const GridSettings& settings, int axis);

}  // namespace eng
