/*
 * Ties the layout arithmetic to live objects: it collects the children that take part, reads their
 * sizes, and writes the results back to their rectangles. RebuildLayout drives everything, calling
 * CalculateLayout to store each group's totals and then ApplyLayout to place children.
 * LayoutSizesOf reads the stored totals of nested groups, so inner groups must be calculated
 * before outer ones. ApplyLayout reads the group's own current size, so an outer group must be
 * applied before the groups inside it.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/widgets/component_kinds.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_element.h"

namespace eng {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject().children()) {
    if (!child->activeInHierarchy()) continue;
    bool ignored = false;
    // One enabled element that asks to be ignored takes the child out; a disabled one has no say.
    for (const auto& c : child->components())
      if ((KindsOf(*c) & kLayoutElementKind) && c->enabled() &&
          static_cast<const LayoutElement*>(c.get())->ignoreLayout())
        ignored = true;
    if (!ignored) out.push_back(&child->transform());
  }
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position,
                             std::optional<float> size) {
  // The size is read before the anchors change, because a size delta is relative to the anchors.
  // With both anchors on one point the delta is the full size, so writing it back keeps the axis
  // that is not being placed.
  Vec2 s = child.size();
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  if (size) AxisOf(s, axis) = *size;
  child.SetSizeDelta(s);
  Vec2 p = child.anchoredPosition();
  const Vec2 pivot = child.pivot();
  if (axis == 0)
    p.x = position + s.x * pivot.x;
  else
    p.y = -position - s.y * (1.0f - pivot.y);
  child.SetAnchoredPosition(p);
}

LayoutSizes LayoutSizesOf(const RectTransform& child, int axis) {
  LayoutSizes s;
  const LayoutElement* element = nullptr;
  for (const auto& c : child.gameObject().components()) {
    const unsigned kinds = KindsOf(*c);
    if (!kinds || !c->enabled()) continue;
    // Groups and graphics merge by taking the larger value, so their component order does not
    // matter.
    if (kinds & kLayoutGroupKind) {
      const LayoutSizes t = static_cast<const LayoutGroup*>(c.get())->totals(axis);
      s = {std::max(s.min, t.min), std::max(s.preferred, t.preferred),
           std::max(s.flexible, t.flexible)};
    }
    if (kinds & kGraphicKind) {
      if (auto preferred = static_cast<const Graphic*>(c.get())->PreferredSize())
        s.preferred = std::max(s.preferred, AxisOf(*preferred, axis));
    }
    if (kinds & kLayoutElementKind) element = static_cast<const LayoutElement*>(c.get());
  }
  // Applied after the loop so that the element overrides the merged sizes wherever it sits among
  // the components. A negative value means unset, while 0 counts as set. For example, a graphic
  // preferring 120 with an element preferring 50 gives 50, and a minimum of 60 then lifts that to
  // 60.
  if (element) {
    const float min = axis == 0 ? element->minWidth() : element->minHeight();
    const float preferred = axis == 0 ? element->preferredWidth() : element->preferredHeight();
    const float flexible = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

AxisSettings HorizontalOrVerticalLayoutGroup::SettingsFor(int axis) const {
  AxisSettings a;
  a.available = AxisOf(transform().size(), axis);
  a.paddingStart = padding().start(axis);
  a.paddingTotal = padding().total(axis);
  a.spacing = spacing_;
  a.alignment = AlignmentOnAxis(childAlignment(), axis);
  a.controlSize = control_.at(static_cast<std::size_t>(axis));
  return a;
}

std::vector<LayoutSizes> HorizontalOrVerticalLayoutGroup::ChildSizes(
    const std::vector<RectTransform*>& children, int axis) const {
  const auto i = static_cast<std::size_t>(axis);
  std::vector<LayoutSizes> out;
  out.reserve(children.size());
  for (RectTransform* child : children)
    out.push_back(ChildSizesForAxis(LayoutSizesOf(*child, axis), AxisOf(child->size(), axis),
                                    control_.at(i), expand_.at(i)));
  return out;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
  // StackTotals does not read the available size, so the totals hold even before this group has
  // been resized by its parent.
  SetTotals(axis, StackTotals(ChildSizes(LayoutChildren(), axis), SettingsFor(axis), AlongStack(axis)));
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(int axis) {
  const auto children = LayoutChildren();
  const auto sizes = ChildSizes(children, axis);
  std::vector<float> current;
  current.reserve(children.size());
  for (RectTransform* child : children) current.push_back(AxisOf(child->size(), axis));
  const AxisSettings settings = SettingsFor(axis);
  const auto placed = AlongStack(axis) ? PlaceAlongStack(sizes, current, settings)
                                       : PlaceAcrossStack(sizes, current, settings);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Without size control the child is only moved; its current size was already used to align it
    // within its slot.
    const std::optional<float> size =
        settings.controlSize ? std::optional<float>(placed[i].size) : std::nullopt;
    PlaceChild(*children[i], axis, placed[i].position, size);
  }
}

GridSettings GridLayoutGroup::CurrentSettings() const {
  GridSettings s = settings_;
  // These three fields are refilled on each call; the copies inside settings_ are not kept up to
  // date.
  s.available = transform().size();
  s.padding = padding();
  s.childAlignment = childAlignment();
  return s;
}

void GridLayoutGroup::CalculateLayout(int axis) {
  SetTotals(axis, GridTotals(static_cast<int>(LayoutChildren().size()), CurrentSettings(), axis));
}

void GridLayoutGroup::ApplyLayout(int axis) {
  const auto children = LayoutChildren();
  const GridSettings s = CurrentSettings();
  const auto cells = GridCellPositions(static_cast<int>(children.size()), s);
  for (std::size_t i = 0; i < children.size(); ++i)
    PlaceChild(*children[i], axis, AxisOf(cells[i], axis), AxisOf(s.cellSize, axis));
}

void RebuildLayout(GameObject& root) {
  std::vector<LayoutGroup*> groups;
  root.VisitHierarchy(false, [&groups](const GameObject& o) {
    for (const auto& c : o.components())
      if ((KindsOf(*c) & kLayoutGroupKind) && c->enabled())
        groups.push_back(static_cast<LayoutGroup*>(c.get()));
  });
  // Widths are applied for all groups before any height is calculated, because a flexible grid
  // derives its row count from its final width.
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->CalculateLayout(axis);
    for (LayoutGroup* g : groups) g->ApplyLayout(axis);
  }
}

}  // namespace eng
