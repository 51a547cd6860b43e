/*
 * Measures the contrast of two colours and darkens one until it passes. Channels are decoded from
 * sRGB to linear light, weighted into a luminance and compared with 0.05 added to both sides.
 * DarkenedToContrast solves that formula for the luminance it needs and scales all three linear
 * channels by one factor.
 */
#include "nonogram/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace nonogram {
namespace {

double ToLinear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t FromLinear(double linear) {
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::clamp(std::floor(c * 255.0), 0.0, 255.0));
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * ToLinear(colour.r) + 0.7152 * ToLinear(colour.g) + 0.0722 * ToLinear(colour.b);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb DarkenedToContrast(Rgb colour, Rgb ground, double ratio) {
  if (ContrastRatio(colour, ground) >= ratio) return colour;
  // On white at ratio 3 this is 1.05 / 3 - 0.05 = 0.30. A negative target means even black falls
  // short, and the scale below then becomes 0.
  const double target = (RelativeLuminance(ground) + 0.05) / ratio - 0.05;
  const double now = RelativeLuminance(colour);
  const double scale = now > 0.0 ? std::max(0.0, target) / now : 0.0;
  // Rounding each channel down keeps the result at or past the ratio.
  return {FromLinear(ToLinear(colour.r) * scale), FromLinear(ToLinear(colour.g) * scale),
          FromLinear(ToLinear(colour.b) * scale)};
}

}  // namespace nonogram
