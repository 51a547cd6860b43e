#include "game/input/zoom_pan_math.h"

#include <algorithm>
#include <cmath>

#include "game/input/wheel_zoom.h"

namespace Gridlo {

namespace {

// Below this the distance between two fingers gives no usable ratio.
constexpr float kMinPinchDistance = 1.0f;

eng::Vec2 Midpoint(const FingerPair& f) { return (f.first + f.second) * 0.5f; }

}  // namespace

BoardView PinchStep(const BoardView& view, const FingerPair& before, const FingerPair& now, float minZoom,
                    float maxZoom, float moveSpeed) {
  const float distanceBefore = (before.first - before.second).Length();
  const float distanceNow = (now.first - now.second).Length();
  BoardView next = view;
  if (distanceBefore >= kMinPinchDistance && std::isfinite(distanceNow))
    next.scale = std::clamp(view.scale * (distanceNow / distanceBefore), minZoom, maxZoom);
  const eng::Vec2 midBefore = Midpoint(before);
  next.position = ZoomAroundPoint(view.position, midBefore, view.scale, next.scale) +
                  (Midpoint(now) - midBefore) * moveSpeed;
  return next;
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
  if (left > -halfW) p.x -= left + halfW;
  if (top < halfH) p.y += halfH - top;
  if (right < halfW) p.x += halfW - right;
  if (bottom > -halfH) p.y -= bottom + halfH;
  return p;
}

TouchDir OutsideSides(eng::Vec2 offset, eng::Vec2 size) {
  TouchDir sides = TouchDir::None;
  if (offset.x < 0) sides = sides | TouchDir::Left;
  if (offset.x > size.x) sides = sides | TouchDir::Right;
  if (offset.y < 0) sides = sides | TouchDir::Down;
  if (offset.y > size.y) sides = sides | TouchDir::Up;
  return sides;
}

float ZoomResetStep(float start, float target, float elapsed, float duration) {
  const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
  if (t >= 1.0f) return target;
  return start + (target - start) * t;
}

}  // namespace Gridlo
