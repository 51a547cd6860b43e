// The widget that shows a cross on a cell: white for a player's cross, red for a refused
// colouring.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace eng {
class Graphic;
class RectTransform;
}  // namespace eng

namespace Gridlo {

class CrossMark : public eng::Component {
 public:
  static constexpr eng::Color CROSS_COLOR{1, 1, 1, 1};
  static constexpr eng::Color WRONG_COLOR{1, 0, 0, 1};

  // The widget's picture; taken from its own object on first use when not set.
  eng::Graphic* rawImage = nullptr;

  void SetUp(eng::RectTransform& parent, eng::Vec2 anchoredPosition, eng::Vec2 size, bool red);
  bool IsRed() const { return red_; }

 private:
  bool red_ = false;
};

}  // namespace Gridlo
