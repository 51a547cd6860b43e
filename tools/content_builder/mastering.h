// Brings a rendered sound to a loudness: one gain for the whole sound, and a soft limiter
// that bends the loudest peaks under a ceiling instead of letting them clip. The limiter
// looks at one sample at a time, so a loop that joined before mastering still joins.
#pragma once

#include <string>
#include <vector>

namespace content {

// Peaks stay below -1 dBFS even after lossy encoding, which overshoots by up to about 0.7 dB.
inline constexpr double kCeilingDb = -2.0;
// Mastered loudness within this of the target.
inline constexpr double kLoudnessToleranceDb = 0.1;

// |x| up to the knee passes unchanged; above, it bends smoothly towards the ceiling,
// which it never passes.
float SoftLimit(float sample, float ceiling);

// Scales and limits `samples` until their RMS is `targetDb`; throws ContentError
// naming `origin` when the limiter cannot get there (the sound is too spiky to be that loud).
void MasterToLoudness(std::vector<float>& samples, double targetDb, const std::string& origin);

}  // namespace content
