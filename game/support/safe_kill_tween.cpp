/*
 * Ends a live tween, rewinding it before the kill because a killed one cannot move.
 */
#include "game/support/safe_kill_tween.h"

namespace Utility {

void SafeKillTween(const eng::TweenRef& tween, bool rewind, bool onCompleted) {
  if (!tween.IsActive()) return;
  if (rewind) tween.Rewind({.includeDelay = true});
  tween.Kill(onCompleted);
}

}  // namespace Utility
