// The arithmetic of pinch zoom and pan: where a pinch step takes the board, the covering
// rules that keep the board over the whole viewport, which sides of the viewport a point
// lies outside of, and the steps of the smooth zoom reset.
#pragma once

#include "engine/core/math.h"
#include "game/input/touch_dir.h"

namespace Gridlo {

// Two fingers of a pinch, in screen pixels.
struct FingerPair {
  eng::Vec2 first, second;
};

// The board as the viewport shows it: its zoom and where its centre is (screen pixels).
struct BoardView {
  float scale = 1.0f;
  eng::Vec2 position;
};

// Where a pinch step from `before` to `now` takes the board: the zoom grows by the ratio of
// the fingers' distances (within the limits), and the board point under the fingers'
// midpoint moves with the midpoint (times `moveSpeed`). Steps chain: the zoom after any
// number of steps is the ratio of the last distance to the first, however the fingers'
// movements were split. Fingers on one spot give no ratio; the zoom then stays.
BoardView PinchStep(const BoardView& view, const FingerPair& before, const FingerPair& now, float minZoom,
                    float maxZoom, float moveSpeed);

// The covering rules: the content's anchored position (its centre's offset from the
// viewport's centre) corrected so that a content at least as large as the viewport covers
// it, edge to edge; on an axis where it is smaller, its offset ends up negated (a centred
// content stays centred). `scaledSize` is the content's size times its scale.
eng::Vec2 KeepInScrollArea(eng::Vec2 anchoredPosition, eng::Vec2 scaledSize, eng::Vec2 viewportSize);

// The sides of a rectangle of `size` that a point lies outside of, the point given from
// the rectangle's bottom-left corner; None when inside (edges included).
TouchDir OutsideSides(eng::Vec2 offset, eng::Vec2 size);

// One step of the smooth zoom reset: the zoom after `elapsed` seconds of a reset from
// `start` to `target` lasting `duration`; lands exactly on `target` at the end.
float ZoomResetStep(float start, float target, float elapsed, float duration);

}  // namespace Gridlo
