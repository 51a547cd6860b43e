// The play page on screens taller than the page was drawn for: the height the board block
// cannot take in width goes to a taller column clue strip, to a lower board and to a higher
// pad, so no blank band opens between the board and the pad.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace eng {
class RectTransform;
}

namespace Ubo {

struct PlayPageFit {
  float clueGrowth = 0;  // page units added to the column clue strip's height
  float boardDrop = 0;   // page units the board block moves down beyond that
  float padLift = 0;     // page units the pad and the undo row move up
  bool operator==(const PlayPageFit&) const = default;
};

// For a page `pageHeight` units tall whose layout was drawn `designHeight` tall.
PlayPageFit FitPlayPage(float pageHeight, float designHeight);

// Applies the fit whenever the page's height changes (a window resized on the desktop).
class PlayPageFitter : public eng::Component {
 public:
  // Set in the scene, with their designed heights and positions taken at Awake.
  eng::RectTransform* page = nullptr;
  eng::RectTransform* block = nullptr;       // the board block, anchored at the page's top
  eng::RectTransform* boardSlot = nullptr;   // the board inside it, under the column clues
  eng::RectTransform* columnClues = nullptr;  // the column clue strip above the board
  eng::RectTransform* controls = nullptr;    // stretched over the page: the pad and the undo row
  float blockScale = 1.0f;
  float designHeight = 960.0f;

  void Awake() override;
  void Update() override;

  const PlayPageFit& Applied() const { return applied_; }

 private:
  void Apply(const PlayPageFit& fit);

  float fittedHeight_ = -1.0f;
  PlayPageFit applied_;
  float blockY_ = 0, blockHeight_ = 0, slotY_ = 0, cluesHeight_ = 0, controlsY_ = 0;
};

// Keeps things drawn over the pad (the tutorial's panels) where the pad is: each target
// rises with the pad whenever the height of `page` changes.
class PadLiftFollower : public eng::Component {
 public:
  eng::RectTransform* page = nullptr;
  std::vector<eng::RectTransform*> targets;  // their designed positions taken at the first update
  float designHeight = 960.0f;

  void Update() override;

 private:
  float fittedHeight_ = -1.0f;
  std::vector<float> designY_;
};

}  // namespace Ubo
