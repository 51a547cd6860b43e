/*
 * Pure functions that turn finger movement into a zoom and a board position. The change from
 * PinchDistanceChange is the input that PinchZoom and PinchShiftedPosition take, and the scale
 * from PinchZoom suits the latter's newScale. KeepInScrollArea then corrects a position for the
 * scaled size. No state is kept between calls.
 */
#include "game/input/zoom_pan_math.h"

#include <algorithm>
#include <cmath>

namespace Gridlo {

eng::Vec2 SafeNormalized(eng::Vec2 v) {
  const float length = v.Length();
  // Below this a direction means nothing; dividing would give NaN or noise.
  if (!(length > 1e-5f)) return {0.0f, 0.0f};
  return v / length;
}

float PinchDistanceChange(eng::Vec2 position1, eng::Vec2 delta1, eng::Vec2 position2, eng::Vec2 delta2) {
  const float now = (position1 - position2).Length();
  // Fingers now at 110 and 0 that moved by 10 and -5 were at 100 and 5, so the distance grew from
  // 95 to 110 and the result is 15.
  const float before = ((position1 - delta1) - (position2 - delta2)).Length();
  return now - before;
}

float PinchZoom(float currentScale, float distanceChange, float zoomScale, float minZoom, float maxZoom) {
  return std::clamp(currentScale + distanceChange * zoomScale, minZoom, maxZoom);
}

eng::Vec2 PinchShiftedPosition(eng::Vec2 position, eng::Vec2 pressDirection, float distanceChange, float moveSpeed,
                               float newScale, float maxZoom) {
  const eng::Vec2 target = position + (-pressDirection) * (distanceChange * moveSpeed);
  // Only the share newScale / maxZoom of the full shift is taken, so maxZoom must not be zero. A
  // full shift of -10 at zoom 2 of 4 moves the board by -5.
  return position + (target - position) * (newScale / maxZoom);
}

eng::Vec2 KeepInScrollArea(eng::Vec2 anchoredPosition, eng::Vec2 scaledSize, eng::Vec2 viewportSize) {
  const float halfW = viewportSize.x * 0.5f;
  const float halfH = viewportSize.y * 0.5f;
  // All four tests read the edges as they were before any correction.
  const float left = anchoredPosition.x - scaledSize.x * 0.5f;
  const float right = anchoredPosition.x + scaledSize.x * 0.5f;
  const float top = anchoredPosition.y + scaledSize.y * 0.5f;
  const float bottom = anchoredPosition.y - scaledSize.y * 0.5f;
  eng::Vec2 p = anchoredPosition;
  // A content 200 wide at x = 80 in a viewport 100 wide has its left edge at -20, so it moves by
  // -30 to x = 50 and that edge lands on -50.
  if (left > -halfW) p.x -= left + halfW;
  if (top < halfH) p.y += halfH - top;
  if (right < halfW) p.x += halfW - right;
  if (bottom > -halfH) p.y -= bottom + halfH;
  return p;
}

TouchDir OutsideSides(eng::Vec2 offset, eng::Vec2 size) {
  // The sides are bit flags, so a point beyond a corner reports two of them, such as Left and Up
  // together as 9.
  TouchDir sides = TouchDir::None;
  if (offset.x < 0) sides = sides | TouchDir::Left;
  if (offset.x > size.x) sides = sides | TouchDir::Right;
  if (offset.y < 0) sides = sides | TouchDir::Down;
  if (offset.y > size.y) sides = sides | TouchDir::Up;
  return sides;
}

float ZoomResetStep(float start, float target, float elapsed, float duration) {
  // A duration of zero or less counts as finished, which also avoids dividing by zero.
  const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
  // Returned directly because start + (target - start) can miss the target by a rounding error.
  if (t >= 1.0f) return target;
  return start + (target - start) * t;
}

}  // namespace Gridlo
