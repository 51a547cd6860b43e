/*
 * Tests a component against each widget role by dynamic cast on the first request, then answers
 * from the bits stored on it.
 */
#include "engine/widgets/component_kinds.h"

#include <cstdint>

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/ui_frame.h"

namespace eng {
namespace {

// Roles add up: a class that is both a LayoutGroup and an IPostLayout gets 8 | 16 = 24.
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
  // Kept on the component itself: the frame asks for every component of the page.
  constexpr std::uint32_t kClassified = 1u << 31;
  std::uint32_t bits = component.kindBits();
  // The top bit tells a component with no roles from one not yet tested. The first call must come
  // after construction, since a cast made in a base constructor misses the derived class and that
  // answer would stay.
  if (!(bits & kClassified)) {
    bits = Classify(component) | kClassified;
    component.SetKindBits(bits);
  }
  return bits & ~kClassified;
}

}  // namespace eng
