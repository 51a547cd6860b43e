// How loud a sound is, in dB relative to full scale (dBFS): the RMS of all its samples, and
// its peak. Samples are -1..1; silence measures kSilenceDb.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

inline constexpr double kSilenceDb = -120.0;

double RmsDb(std::span<const float> samples);
double PeakDb(std::span<const float> samples);

// 16-bit samples as -1..1.
std::vector<float> ToFloatSamples(std::span<const std::int16_t> samples);

}  // namespace eng
