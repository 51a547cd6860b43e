/*
 * Maps clamped progress through one formula per curve. The power and back families are built from
 * their In shape alone: Out is that shape turned about the centre, and InOut joins a half-size In
 * to a half-size Out.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// With this value BackIn dips to about -0.1 near t = 0.42, and BackOut rises to about 1.1 near t =
// 0.58.
constexpr double kBackOvershoot = 1.70158;

double Power(double t, int n) {
  double r = 1.0;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// The three shapes of one polynomial curve.
double PowerIn(double t, int n) { return Power(t, n); }
double PowerOut(double t, int n) { return 1.0 - Power(1.0 - t, n); }
// Both halves meet at 0.5. For n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives 1 -
// 0.125 = 0.875.
double PowerInOut(double t, int n) {
  return t < 0.5 ? Power(2.0 * t, n) / 2.0 : 1.0 - Power(2.0 - 2.0 * t, n) / 2.0;
}

double BackIn(double t) { return t * t * ((kBackOvershoot + 1.0) * t - kBackOvershoot); }
double BackOut(double t) { return 1.0 - BackIn(1.0 - t); }
double BackInOut(double t) {
  return t < 0.5 ? BackIn(2.0 * t) / 2.0 : 1.0 - BackIn(2.0 - 2.0 * t) / 2.0;
}

}  // namespace

double EaseValue(Ease ease, double t) {
  // Only the input is clamped; the back curves may still return values outside 0..1.
  t = std::clamp(t, 0.0, 1.0);
  // The ends are exact whatever the curve's rounding, so a finished tween sits on its value.
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  constexpr double kHalfPi = std::numbers::pi / 2.0;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return (1.0 - std::cos(t * std::numbers::pi)) / 2.0;
    case Ease::InQuad: return PowerIn(t, 2);
    case Ease::OutQuad: return PowerOut(t, 2);
    case Ease::InOutQuad: return PowerInOut(t, 2);
    case Ease::InCubic: return PowerIn(t, 3);
    case Ease::OutCubic: return PowerOut(t, 3);
    case Ease::InOutCubic: return PowerInOut(t, 3);
    case Ease::InQuart: return PowerIn(t, 4);
    case Ease::OutQuart: return PowerOut(t, 4);
    case Ease::InOutQuart: return PowerInOut(t, 4);
    case Ease::InBack: return BackIn(t);
    case Ease::OutBack: return BackOut(t);
    case Ease::InOutBack: return BackInOut(t);
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

}  // namespace eng
