// The frame around the pad cursor's cell: four bars along the inside of one cell's edges.
// It is anchored and pivoted at the board's bottom-left corner, so its anchored position
// is the cursor cell times the cell size.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/widgets/image_widget.h"
#include "game/app/page_interfaces.h"
#include "game/board/cell_index.h"

namespace Gridlo {

class SelectedCellGrid : public eng::Component, public Ubo::IInitializeble {
 public:
  static constexpr float THICKNESS = 2.0f;

  // Set in the scene.
  eng::Color gridColor = eng::Color::White();

  void Initialize() override;
  // At every stage start.
  void SetUp(float cellSize);
  // Frames that cell (the pad moves it).
  void SetCell(CellIndex cell, float cellSize);

  // Left, right, top, bottom.
  const std::array<eng::ImageWidget*, 4>& Childs() const { return childs; }

 private:
  std::array<eng::ImageWidget*, 4> childs{};
};

}  // namespace Gridlo
