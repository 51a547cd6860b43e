// Stopping a tween that may already be gone.
#pragma once

#include "engine/tween/tween.h"

namespace Utility {

// When the tween is alive: rewound to its start first (its delay included) if `rewind`,
// then killed, running its completion step only if `onCompleted`. A dead or empty handle
// is ignored.
void SafeKillTween(const eng::TweenRef& tween, bool rewind, bool onCompleted);

}  // namespace Utility
