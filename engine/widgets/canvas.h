// The root of a widget tree. A root canvas (one with no canvas above it) covers the whole
// screen; its scaler decides how many screen pixels one canvas unit takes, and its
// rectangle is the screen measured in canvas units.
//
// Canvases draw in hierarchy order across the live scenes; a higher sorting order draws
// later (on top) whatever the hierarchy says: overlays such as toasts use it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_changes.h"
#include "engine/core/vec.h"

namespace eng {

class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { ChangeField(sortingOrder_, order); }

  // Screen pixels per canvas unit, as last applied.
  float scaleFactor() const { return scaleFactor_; }
  // Makes the canvas cover a screen of `screenSize` pixels at its scaler's factor (1
  // without a scaler). The draw pass and the event system do this before using it.
  void FitScreen(Vec2 screenSize);

  // Whether this canvas is nested inside another one (then it draws as part of it).
  bool isNested() const;

 private:
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
};

// How a canvas turns canvas units into screen pixels.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode) { ChangeField(mode_, mode); }
  // ConstantPixelSize: this many pixels per unit.
  float scaleFactor() const { return constantScale_; }
  void SetScaleFactor(float factor) { ChangeField(constantScale_, factor); }
  // ScaleWithScreenSize: the layout is made for this resolution...
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { ChangeField(referenceResolution_, resolution); }
  // ...and scaled to the screen's width (0), height (1) or a blend between them.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { ChangeField(match_, Clamp01(match)); }

  float ScaleFactorFor(Vec2 screenSize) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  float constantScale_ = 1.0f;
  Vec2 referenceResolution_{540.0f, 960.0f};
  float match_ = 0.0f;
};

// Pixels per canvas unit for a layout made at `reference` shown on `screen`: the blend of
// the width and height ratios is taken on a logarithmic scale, so that halving one side and
// doubling the other at match 0.5 gives 1.
float ScaleWithScreenSize(Vec2 screen, Vec2 reference, float match);

}  // namespace eng
