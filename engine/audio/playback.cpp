/*
 * Stateless rules for pitch, volume and position; NaN is tested apart because std::clamp would let
 * it through.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

namespace eng {

float ClampPitch(float pitch) {
  if (std::isnan(pitch)) return 1.0f;
  return std::clamp(pitch, kMinPitch, kMaxPitch);
}

float ClampVolume(float volume, float previous) {
  if (std::isnan(volume)) return previous;
  return std::clamp(volume, 0.0f, 1.0f);
}

PlaybackStep AdvancePlayback(double position, double length, float pitch, double deltaSeconds,
                             bool looping) {
  // Written as a negation so that a NaN length also counts as finished.
  if (!(length > 0.0)) return {0.0, true};
  double step = std::isfinite(deltaSeconds) ? std::max(deltaSeconds, 0.0) : 0.0;
  double next = position + step * static_cast<double>(ClampPitch(pitch));
  if (next < length) return {next, false};
  if (!looping) return {0.0, true};
  // One step may span several loops: from 1 s in a 1.5 s clip, 1 s at pitch 4 reaches 5, which
  // wraps to 0.5.
  return {std::fmod(next, length), false};
}

}  // namespace eng
