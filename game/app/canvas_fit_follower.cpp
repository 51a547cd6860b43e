/*
 * Refits the canvas scalers when the screen size differs from the size last fitted, which starts
 * at -1 by -1 so that the first update fits too.
 */
#include "game/app/canvas_fit_follower.h"

#include "engine/core/engine.h"
#include "game/app/canvas_fit.h"

namespace Ubo {

void CanvasFitFollower::Update() {
  const eng::Vec2 screen = eng::Engine::Current().ScreenSize();
  if (screen == fittedFor_) return;
  FitCanvasScalersToScreen();
  fittedFor_ = screen;
}

}  // namespace Ubo
