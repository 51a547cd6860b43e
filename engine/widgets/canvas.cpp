/*
 * Finds the pixels per canvas unit and sizes the canvas so that, once scaled, it covers the
 * screen. FitScreen takes the factor from an enabled scaler on the same object, which uses either
 * its constant or the screen's ratio to the reference.
 */
#include "engine/widgets/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace eng {

float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float match) {
  // A degenerate screen or reference leaves the canvas unscaled rather than infinite.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // A 1080 x 960 screen against 540 x 960 at match 0.5 blends logs 1 and 0 to 0.5, a factor of
  // about 1.41.
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(match)));
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1.0f;
  return ScaleWithScreenSize(screenSize, referenceResolution_, match_);
}

bool Canvas::isNested() const {
  GameObject* parent = gameObject().parent();
  return parent && parent->GetComponentInParent<Canvas>() != nullptr;
}

void Canvas::FitScreen(Vec2 screenSize) {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenSize) : 1.0f;
  RectTransform& rt = transform();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetLocalRotation(0.0f);
  rt.SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
  // Undoes the scale just set: 1080 x 1920 pixels at factor 2 make 540 x 960 units.
  rt.SetSizeDelta(screenSize / scaleFactor_);
  rt.SetPosition(screenSize * 0.5f);
}

}  // namespace eng
