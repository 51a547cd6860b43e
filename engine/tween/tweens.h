// Making tweens: Tweens::To(getter, setter, end, duration).SetEase(...).OnComplete(...).
// Each tween goes into the current TweenManager; with none installed the call logs an
// error and returns a handle that does nothing.
#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/tween/tween.h"

namespace eng::Tweens {

// From the value the getter reads when the tween starts to `end` over `duration` seconds.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
         float duration);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);
// Only the alpha of a colour; red, green and blue are read afresh at every step, so a
// colour change made meanwhile is kept.
Tween AlphaTo(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
              float duration);

// An empty sequence that plays at once (after its steps are added in the same frame).
Sequence NewSequence();

}  // namespace eng::Tweens
