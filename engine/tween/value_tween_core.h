// Internal to the tween library: a tween that moves one value from where it is when the
// tween starts to an end value, through a getter and a setter.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/vec.h"
#include "engine/tween/tween_core.h"

namespace eng {

template <class T>
class ValueTweenCore final : public TweenCore {
 public:
  ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    SetLoopDuration(duration);
  }

 protected:
  bool Apply(double to, bool forward, bool /*runCallbacks*/) override {
    if (IsDead()) return true;
    if (!captured_) {
      // Read once, when the tween first moves; rewinds and loops come back to it.
      start_ = getter_();
      captured_ = true;
      if (IsDead()) return true;
    }
    const double d = LoopDuration();
    const double progress = d > 0.0 ? to / d : (forward ? 1.0 : 0.0);
    setter_(Lerp(start_, end_, static_cast<float>(EaseValue(ease(), progress))));
    return true;
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T start_{};
  bool captured_ = false;
};

}  // namespace eng
