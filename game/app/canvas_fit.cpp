/*
 * Derives one width-or-height match value from the screen's shape and gives it to every canvas
 * scaler.
 */
#include "game/app/canvas_fit.h"

#include "engine/core/engine.h"
#include "engine/widgets/canvas.h"

namespace Ubo {

float CanvasMatchForScreen(float widthPixels, float heightPixels) {
  // At 1080 by 1920 this is 1920 * 0.0625 * 9 = 1080, so the result is 0; a width of 1200 gives 1.
  const float portraitWidth = heightPixels * 0.0625f * 9.0f;
  return portraitWidth >= widthPixels ? 0.0f : 1.0f;
}

void FitCanvasScalersToScreen() {
  const eng::Vec2 screen = eng::Engine::Current().ScreenSize();
  const float match = CanvasMatchForScreen(screen.x, screen.y);
  for (eng::CanvasScaler* scaler : eng::Engine::Current().FindObjectsOfType<eng::CanvasScaler>(true))
    scaler->SetMatchWidthOrHeight(match);
}

}  // namespace Ubo
