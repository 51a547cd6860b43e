// Base of every visible widget: a colour and whether it catches pointer rays.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace eng {

struct UiQuad;

// What a widget may need to know to make its quads.
struct QuadContext {
  float pixelsPerUnit = 1.0f;  // screen pixels per unit of the widget's canvas
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Targets for the event system's raycast; a widget that is only decoration turns it off.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // Multiplied into the colour when drawn, without touching `color`: buttons show their
  // pressed and disabled states with it while fades keep working on the colour itself.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color drawColor() const { return color_ * stateTint_; }

  // Appends the widget's quads in its local coordinates. A bare graphic has no picture of
  // its own: it only catches rays over its rectangle.
  virtual void AppendQuads(std::vector<UiQuad>& /*out*/, const QuadContext& /*context*/) const {}
  // Whether a screen point lies on the widget; its rectangle, edges included, by default.
  virtual bool HitTest(Vec2 screenPoint) const;
  // The size layout groups give the widget when nothing else decides it.
  virtual std::optional<Vec2> PreferredSize() const { return std::nullopt; }

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace eng
