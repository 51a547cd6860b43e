// The arithmetic of pinch zoom and pan: the zoom a pinch step gives, how far the board
// slides with it, the covering rules that keep the board over the whole viewport, which
// sides of the viewport a point lies outside of, and the steps of the smooth zoom reset.
#pragma once

#include "engine/core/vec.h"
#include "game/board/touch_dir.h"

namespace Gridlo {

// The unit vector of v; a zero vector (a finger exactly on the board's centre) stays zero.
eng::Vec2 SafeNormalized(eng::Vec2 v);

// How much the distance between two fingers grew since their previous events (each
// previous position = position − movement); positive while they spread.
float PinchDistanceChange(eng::Vec2 position1, eng::Vec2 delta1, eng::Vec2 position2, eng::Vec2 delta2);

// The zoom after a pinch step of `distanceChange` pixels.
float PinchZoom(float currentScale, float distanceChange, float zoomScale, float minZoom, float maxZoom);

// Where the board's centre goes during a pinch step: away from the pressed point while the
// fingers spread, towards it while they close, faster the further it is zoomed in.
eng::Vec2 PinchShiftedPosition(eng::Vec2 position, eng::Vec2 pressDirection, float distanceChange, float moveSpeed,
                               float newScale, float maxZoom);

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
