// Routines waiting for tweens: `co_await eng::WaitForCompletion(tween);` resumes the
// routine in the first frame after the tween completed or was killed. A tween that loops
// for ever never completes, so a routine waiting for one waits until it is killed.
#pragma once

#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace eng {

inline WaitUntil WaitForCompletion(TweenRef tween) {
  return WaitUntil{[tween] { return !tween.IsActive() || tween.IsComplete(); }};
}

}  // namespace eng
