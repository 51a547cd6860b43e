/*
 * Measures float samples by mean power or by largest magnitude, both converted to dB and floored
 * at kSilenceDb.
 */
#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

double Square(float sample) {
  const auto s = static_cast<double>(sample);
  return s * s;
}

double PowerToDb(double meanSquare) {
  // The logarithm of 0 is minus infinity, so silence is handled apart; a mean square of 0.25 gives
  // about -6 dB.
  return meanSquare > 0.0 ? std::max(kSilenceDb, 10.0 * std::log10(meanSquare)) : kSilenceDb;
}

}  // namespace

double RmsDb(std::span<const float> samples) {
  if (samples.empty()) return kSilenceDb;
  double sum = 0.0;
  for (const float s : samples) sum += Square(s);
  return PowerToDb(sum / static_cast<double>(samples.size()));
}

double PeakDb(std::span<const float> samples) {
  float peak = 0.0f;
  for (const float s : samples) peak = std::max(peak, std::fabs(s));
  // The factor is 20 because a peak is an amplitude, not a power: 0.5 also gives about -6 dB.
  return peak > 0.0f ? std::max(kSilenceDb, 20.0 * std::log10(static_cast<double>(peak))) : kSilenceDb;
}

std::vector<float> ToFloatSamples(std::span<const std::int16_t> samples) {
  std::vector<float> out;
  out.reserve(samples.size());
  for (const std::int16_t s : samples) out.push_back(static_cast<float>(s) / 32768.0f);
  return out;
}

}  // namespace eng
