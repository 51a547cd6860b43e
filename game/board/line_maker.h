// The grid lines between the board's cells, every fifth one thicker and in its own
// colour. Its object lies exactly over the board; lines come from a pool, so a new stage
// makes no new objects. Lines are drawn on whole screen pixels, never thinner than one, so
// every line shows at any window size and zoom.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/widgets/image_widget.h"
#include "game/app/obj_pool.h"
#include "game/app/page_interfaces.h"

namespace Gridlo {

class LineMaker : public eng::Component, public Ubo::IInitializeble {
 public:
  static constexpr float THICKNESS = 1.0f;  // a thin line; thick lines are twice as wide
  static constexpr int POOL_SIZE = 42;     // every board up to 20 x 20 without growing
  static constexpr int POOL_GROWTH = 10;

  // Set in the scene.
  eng::Color lineColor = eng::Color::Black();
  eng::Color edgeLineColor = eng::Color::Black();

  void Initialize() override;
  // Lays out width + 1 vertical and height + 1 horizontal lines for a board of that many
  // cells of `cellSize` units.
  void CreateLine(int width, int height, float cellSize);

  const MonoObjPool<eng::ImageWidget>* Pool() const { return linePool.get(); }

 private:
  std::unique_ptr<MonoObjPool<eng::ImageWidget>> linePool;
};

}  // namespace Gridlo
