// Easing curves: how a tween's progress (0 to 1 in time) maps to progress in value.
#pragma once

namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,  // overshoot slightly past the ends
};

// The ease of every tween and sequence that sets none: out-quadratic (fast start, soft
// landing).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of `t` (clamped to 0..1); every curve maps 0 to 0 and 1 to 1.
double EaseValue(Ease ease, double t);

}  // namespace eng
