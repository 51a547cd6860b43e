// What the logic hint shows on the board: a tint over its line and an outline around each
// stretch of the cells it names. Anchored at the board's bottom-left corner like the pad's
// cursor frame, so positions are cells times the cell size.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/color.h"
#include "game/board/logic_hint.h"

namespace eng {
class ImageWidget;
}

namespace Gridlo {

class LogicHintOverlay : public eng::Component {
 public:
  static constexpr float THICKNESS = 3.0f;

  // Set in the scene.
  eng::Color lineColor = eng::Color(1, 0.55f, 0.2f, 0.18f);
  eng::Color outlineColor = eng::Color(1, 0.45f, 0.1f, 1);

  // At every stage start.
  void SetUp(int width, int height, float cellSize);
  // The line tinted and the cells outlined; an empty list tints the line alone.
  void Show(HintAxis axis, int index, const std::vector<HintCell>& cells);
  void Hide();

 private:
  struct Outline {
    eng::GameObject* frame = nullptr;
    std::vector<eng::ImageWidget*> bars;  // left, right, top, bottom
  };
  eng::ImageWidget& Tint();
  Outline& OutlineAt(std::size_t i);
  void Place(eng::RectTransform& rect, float x, float y, float width, float height);

  eng::ImageWidget* tint_ = nullptr;
  std::vector<Outline> outlines_;
  int width_ = 0;
  int height_ = 0;
  float cellSize_ = 0;
};

}  // namespace Gridlo
