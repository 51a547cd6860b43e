#include "game/input/pad_repeat.h"

#include <algorithm>
#include <cmath>

namespace Gridlo {
namespace {

// Game time adds up frame lengths in floats; a hair of slack keeps a frame that lands
// exactly on a delay from falling to the next frame at some frame rates and not at others.
constexpr float kSlack = 1e-4f;

int Wrap(int value, int size) {
  if (size <= 0) return 0;
  const int m = value % size;
  return m < 0 ? m + size : m;
}

}  // namespace

bool AdvancePadRepeat(double heldSeconds, float frameSeconds, float& timeAfterPressing) {
  if (!(heldSeconds > FIRST_MOVE_DELAY + kSlack)) return false;
  if (std::isfinite(frameSeconds) && frameSeconds > 0) timeAfterPressing += frameSeconds;
  if (timeAfterPressing + kSlack < MOVE_DELAY) return false;
  timeAfterPressing -= MOVE_DELAY;
  if (timeAfterPressing >= MOVE_DELAY) timeAfterPressing = std::fmod(timeAfterPressing, MOVE_DELAY);
  return true;
}

CellIndex StepCursor(CellIndex cell, PadDir dir, int width, int height) {
  int x = cell.x, y = cell.y;
  switch (dir) {
    case PadDir::Left: --x; break;
    case PadDir::Right: ++x; break;
    case PadDir::Down: --y; break;
    case PadDir::Up: ++y; break;
  }
  return {Wrap(x, width), Wrap(y, height)};
}

}  // namespace Gridlo
