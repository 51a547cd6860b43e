// Which widget roles a component plays, found once per component class and then looked
// up: the passes over every widget each frame would otherwise spend most of their time
// in failing dynamic casts.
#pragma once

namespace eng {

class Component;

enum ComponentKind : unsigned {
  kGraphicKind = 1u << 0,
  kCanvasGroupKind = 1u << 1,
  kRectMaskKind = 1u << 2,
  kLayoutGroupKind = 1u << 3,
  kPostLayoutKind = 1u << 4,
  kCanvasKind = 1u << 5,
  kLayoutElementKind = 1u << 6,
};

// The ComponentKind bits of the component's class.
unsigned KindsOf(const Component& component);

}  // namespace eng
