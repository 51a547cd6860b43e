#include "game/input/loupe_layout.h"

#include <algorithm>
#include <cmath>

#include "game/input/zoom_limit.h"

namespace Gridlo {
namespace {

// Start of a run of `length` along a side of `count`, centred on `centre` and inside the side.
int WindowStart(int centre, int length, int count) {
  const int start = centre - length / 2;
  return std::clamp(start, 0, std::max(0, count - length));
}

// A span's start clamped into [lo, hi - length], or centred on the range when it is too small.
float ClampSpan(float start, float length, float lo, float hi) {
  if (hi - lo < length) return lo + (hi - lo - length) * 0.5f;
  return std::clamp(start, lo, hi - length);
}

}  // namespace

bool CellsNeedLoupe(float cellPixels, float dotsPerInch) {
  if (!(dotsPerInch > 0.0f)) return false;
  return cellPixels > 0.0f && cellPixels < FingerCellPixels(dotsPerInch);
}

CellWindow LoupeWindow(CellIndex centre, int span, int boardWidth, int boardHeight) {
  if (span <= 0 || boardWidth <= 0 || boardHeight <= 0) return {};
  const int width = std::min(span, boardWidth);
  const int height = std::min(span, boardHeight);
  return {WindowStart(centre.x, width, boardWidth), WindowStart(centre.y, height, boardHeight), width, height};
}

float LoupeCellPixels(float boardCellPixels, float fingertipPixels, float screenWidth, int span, float widthShare) {
  const float wanted = std::max(fingertipPixels, boardCellPixels * 2.0f);
  if (span <= 0 || !(screenWidth > 0.0f)) return wanted;
  return std::min(wanted, screenWidth * widthShare / static_cast<float>(span));
}

LoupePlacement PlaceLoupe(eng::Vec2 finger, eng::Vec2 size, const eng::Rect& screen, float gap) {
  const float aboveY = finger.y + gap;
  if (aboveY + size.y <= screen.yMax()) {
    const float x = ClampSpan(finger.x - size.x * 0.5f, size.x, screen.x, screen.xMax());
    return {{x, aboveY, size.x, size.y}, LoupeSide::Above};
  }
  const float roomLeft = finger.x - gap - screen.x;
  const float roomRight = screen.xMax() - finger.x - gap;
  const bool left = roomLeft >= size.x ? (roomRight < size.x || roomLeft > roomRight) : roomLeft > roomRight;
  float x = left ? finger.x - gap - size.x : finger.x + gap;
  x = ClampSpan(x, size.x, screen.x, screen.xMax());
  // As high as the screen lets it, but with its foot no higher than the finger.
  const float y = ClampSpan(std::max(finger.y - size.y, screen.yMax() - size.y), size.y, screen.y, screen.yMax());
  return {{x, y, size.x, size.y}, left ? LoupeSide::Left : LoupeSide::Right};
}

eng::Vec2 PlaceLengthLabel(eng::Vec2 finger, eng::Vec2 size, const eng::Rect& area, float gap, LabelSide preferred) {
  const float reach = gap + size.x * 0.5f;
  const bool leftFits = finger.x - reach - size.x * 0.5f >= area.x;
  const bool rightFits = finger.x + reach + size.x * 0.5f <= area.xMax();
  bool left = preferred == LabelSide::Left;
  if (left && !leftFits && rightFits) left = false;
  if (!left && !rightFits && leftFits) left = true;
  const float x = finger.x + (left ? -reach : reach);
  const float cx = ClampSpan(x - size.x * 0.5f, size.x, area.x, area.xMax()) + size.x * 0.5f;
  // Its foot at the fingertip's middle: the finger covers less of it than of a label level with it.
  const float cy = ClampSpan(finger.y, size.y, area.y, area.yMax()) + size.y * 0.5f;
  return {cx, cy};
}

}  // namespace Gridlo
