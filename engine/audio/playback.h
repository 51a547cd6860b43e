// The arithmetic of a playing sound, shared by the devices so their rules agree.
#pragma once

namespace eng {

inline constexpr float kMinPitch = 0.01f;
inline constexpr float kMaxPitch = 100.0f;

// Pitch kept where every device can honour it; a non-number means normal speed.
float ClampPitch(float pitch);
// Volume limited to 0..1; a non-number keeps the previous volume.
float ClampVolume(float volume, float previous);
// What the output hears: muting silences without stopping.
inline float EffectiveGain(float volume, bool muted) {
  return muted ? 0.0f : volume;
}

struct PlaybackStep {
  double position = 0.0;  // seconds into the clip
  bool finished = false;  // a non-looping sound reached its end
};

// Moves a playing sound on by `deltaSeconds` of game time at `pitch`. A looping sound wraps
// around; a finished one is back at the start.
PlaybackStep AdvancePlayback(double position, double length, float pitch, double deltaSeconds,
                             bool looping);

}  // namespace eng
