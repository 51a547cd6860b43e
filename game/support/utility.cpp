/*
 * Answers two stateless questions for input code: where the first touch is, and whether a screen
 * point falls within a rectangle.
 */
#include "game/support/utility.h"

#include "engine/core/engine.h"

namespace Utility {

bool IsContainsInRect(eng::Vec2 screenPos, const eng::RectTransform& rectTransform,
                      eng::Vec2& localPos) {
  eng::Vec2 local;
  if (!rectTransform.ScreenPointToLocal(screenPos, local)) return false;
  const eng::Vec2 size = rectTransform.size();
  // Shifts a centre-based point to the corner: in a rectangle 100 wide, x -50 becomes 0 and 50
  // becomes 100.
  localPos = local + size * 0.5f;
  return !(localPos.x < 0 || localPos.y < 0 || localPos.x > size.x || localPos.y > size.y);
}

bool GetTouchingPosition(eng::Vec2& position) {
  position = {0, 0};
  const auto& touches = eng::Engine::Current().input().touches();
  if (touches.empty()) return false;
  position = touches.front().position;
  return true;
}

}  // namespace Utility
