// Layout groups place and size their active children: in a row, in a column or in a grid.
//
// The layout pass (RebuildLayout) runs one axis at a time, widths first: every group works
// out its own sizes from its children's (children before parents), then places its
// children (parents before children). A child's sizes come from its LayoutElement where
// set, otherwise from its own layout group or widget. Placed children are anchored at the
// group's top-left corner.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_changes.h"
#include "engine/widgets/layout_math.h"

namespace eng {

class GameObject;
class RectTransform;

class LayoutGroup : public Component {
 public:
  Padding padding() const { return padding_; }
  void SetPadding(Padding padding) { ChangeField(padding_, padding); }
  ChildAlignment childAlignment() const { return alignment_; }
  void SetChildAlignment(ChildAlignment alignment) { ChangeField(alignment_, alignment); }

  // The group's own sizes as the last pass worked them out (0 = width, 1 = height).
  LayoutSizes totals(int axis) const { return totals_.at(static_cast<std::size_t>(axis)); }

  virtual void CalculateLayout(int axis) = 0;
  virtual void ApplyLayout(int axis) = 0;

 protected:
  // Active children that take part (not marked to ignore layout), in order.
  std::vector<RectTransform*> LayoutChildren() const;
  void SetTotals(int axis, LayoutSizes sizes) { totals_.at(static_cast<std::size_t>(axis)) = sizes; }
  // Puts the child's start edge `position` from the group's left or top edge; with a size
  // also resizes it on that axis.
  static void PlaceChild(RectTransform& child, int axis, float position, std::optional<float> size);

 private:
  Padding padding_;
  ChildAlignment alignment_ = ChildAlignment::UpperLeft;
  std::array<LayoutSizes, 2> totals_{};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { ChangeField(spacing_, spacing); }
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlWidth(bool v) { ChangeField(control_[0], v); }
  void SetChildControlHeight(bool v) { ChangeField(control_[1], v); }
  bool childForceExpandWidth() const { return expand_[0]; }
  bool childForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandWidth(bool v) { ChangeField(expand_[0], v); }
  void SetChildForceExpandHeight(bool v) { ChangeField(expand_[1], v); }

  void CalculateLayout(int axis) override;
  void ApplyLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool AlongStack(int axis) const { return (axis == 1) == vertical_; }
  AxisSettings SettingsFor(int axis) const;
  std::vector<LayoutSizes> ChildSizes(const std::vector<RectTransform*>& children, int axis) const;

  bool vertical_;
  float spacing_ = 0.0f;
  std::array<bool, 2> control_{true, true};
  std::array<bool, 2> expand_{true, true};
};

// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children stacked top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, line after line from a start corner.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize() const { return settings_.cellSize; }
  void SetCellSize(Vec2 size) { ChangeField(settings_.cellSize, size); }
  Vec2 spacing() const { return settings_.spacing; }
  void SetSpacing(Vec2 spacing) { ChangeField(settings_.spacing, spacing); }
  GridCorner startCorner() const { return settings_.startCorner; }
  void SetStartCorner(GridCorner corner) { ChangeField(settings_.startCorner, corner); }
  GridAxis startAxis() const { return settings_.startAxis; }
  void SetStartAxis(GridAxis axis) { ChangeField(settings_.startAxis, axis); }
  GridConstraint constraint() const { return settings_.constraint; }
  void SetConstraint(GridConstraint constraint) { ChangeField(settings_.constraint, constraint); }
  int constraintCount() const { return settings_.constraintCount; }
  void SetConstraintCount(int count) { ChangeField(settings_.constraintCount, count < 1 ? 1 : count); }

  void CalculateLayout(int axis) override;
  void ApplyLayout(int axis) override;

 private:
  GridSettings CurrentSettings() const;
  GridSettings settings_;
};

// A child's own sizes along an axis, as a layout group sees them.
LayoutSizes LayoutSizesOf(const RectTransform& child, int axis);

// Lays out every active, enabled layout group in the subtree of `root` (root included).
void RebuildLayout(GameObject& root);

}  // namespace eng
