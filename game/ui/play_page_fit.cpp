#include "game/ui/play_page_fit.h"

#include <algorithm>

#include "engine/core/rect_transform.h"

namespace Ubo {
namespace {

// The board meets the pad from both sides: the clue strip grows down by a share of the
// extra height and the pad rises by another, together a little more than the extra, so the
// band the hidden undo row leaves shrinks too, while a shown undo row keeps a gap under the
// board. Past their limits the board moves down
// by half of what is left, keeping the gap above it and the one below it alike.
constexpr float kClueShare = 0.55f;
constexpr float kMostClueGrowth = 150.0f;
constexpr float kPadShare = 0.51f;  // at 19.5:9 the pad then clears the logic hint's panel at the foot
constexpr float kMostPadLift = 110.0f;

}  // namespace

PlayPageFit FitPlayPage(float pageHeight, float designHeight) {
  const float extra = pageHeight - designHeight;
  if (!(extra > 0.0f)) return {};
  const float clue = std::min(extra * kClueShare, kMostClueGrowth);
  const float lift = std::min(extra * kPadShare, kMostPadLift);
  const float rest = std::max(0.0f, extra - clue - lift);
  return {clue, rest * 0.5f, lift};
}

void PlayPageFitter::Awake() {
  if (block) blockY_ = block->anchoredPosition().y, blockHeight_ = block->sizeDelta().y;
  if (boardSlot) slotY_ = boardSlot->anchoredPosition().y;
  if (columnClues) cluesHeight_ = columnClues->sizeDelta().y;
  if (controls) controlsY_ = controls->anchoredPosition().y;
}

void PlayPageFitter::Update() {
  if (!page) return;
  const float height = page->size().y;
  if (height == fittedHeight_) return;
  fittedHeight_ = height;
  Apply(FitPlayPage(height, designHeight));
}

void PlayPageFitter::Apply(const PlayPageFit& fit) {
  applied_ = fit;
  // The block is scaled: its own units are page units divided by its scale.
  const float growth = blockScale > 0.0f ? fit.clueGrowth / blockScale : 0.0f;
  if (block) {
    block->SetAnchoredPosition({block->anchoredPosition().x, blockY_ - fit.boardDrop});
    block->SetSizeDelta({block->sizeDelta().x, blockHeight_ + growth});
  }
  if (boardSlot) boardSlot->SetAnchoredPosition({boardSlot->anchoredPosition().x, slotY_ - growth});
  if (columnClues) columnClues->SetSizeDelta({columnClues->sizeDelta().x, cluesHeight_ + growth});
  if (controls) controls->SetAnchoredPosition({controls->anchoredPosition().x, controlsY_ + fit.padLift});
}

void PadLiftFollower::Update() {
  if (!page) return;
  const float height = page->size().y;
  if (height == fittedHeight_) return;
  fittedHeight_ = height;
  if (designY_.size() != targets.size()) {
    designY_.clear();
    for (const eng::RectTransform* target : targets) designY_.push_back(target ? target->anchoredPosition().y : 0.0f);
  }
  const float lift = FitPlayPage(height, designHeight).padLift;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (targets[i]) targets[i]->SetAnchoredPosition({targets[i]->anchoredPosition().x, designY_[i] + lift});
}

}  // namespace Ubo
