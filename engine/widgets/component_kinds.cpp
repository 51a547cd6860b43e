#include "engine/widgets/component_kinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/ui_frame.h"

namespace eng {
namespace {

unsigned Classify(const Component& c) {
  unsigned kinds = 0;
  if (dynamic_cast<const Graphic*>(&c)) kinds |= kGraphicKind;
  if (dynamic_cast<const CanvasGroup*>(&c)) kinds |= kCanvasGroupKind;
  if (dynamic_cast<const RectMask*>(&c)) kinds |= kRectMaskKind;
  if (dynamic_cast<const LayoutGroup*>(&c)) kinds |= kLayoutGroupKind;
  if (dynamic_cast<const IPostLayout*>(&c)) kinds |= kPostLayoutKind;
  if (dynamic_cast<const Canvas*>(&c)) kinds |= kCanvasKind;
  if (dynamic_cast<const LayoutElement*>(&c)) kinds |= kLayoutElementKind;
  return kinds;
}

}  // namespace

unsigned KindsOf(const Component& component) {
  // Keyed by the class's type record; should one class have two records, it is simply
  // classified twice.
  static std::unordered_map<const std::type_info*, unsigned> known;
  const std::type_info* type = &typeid(component);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, Classify(component)).first;
  return it->second;
}

}  // namespace eng
