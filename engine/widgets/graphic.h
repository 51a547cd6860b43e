// Base of every visible widget: a colour and whether it catches pointer rays.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Targets for the event system's raycast; a widget that is only decoration turns it off.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace eng
