// Keeps the canvases fitted to the screen's shape while the game runs: a phone turned
// on its side or a resized window changes the screen's size, and every page and popup,
// open or not, takes the new fit before the next frame is laid out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace Ubo {

class CanvasFitFollower : public eng::Component {
 public:
  void Update() override;

 private:
  eng::Vec2 fittedFor_{-1.0f, -1.0f};
};

}  // namespace Ubo
