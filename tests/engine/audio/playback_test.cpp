/*
 * Tests the arithmetic behind playback with plain numbers, without a device or a clip. One table
 * steps a position through time, pitch, looping and the end of the sound; the other test pins down
 * the limits for pitch, volume and muting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/playback.h"

namespace eng {
namespace {

TEST(AdvancePlayback, MovesByTimeTimesPitchAndEndsOrWraps) {
  struct Case {
    double position, length;
    float pitch;
    double delta;
    bool looping;
    double expectedPosition;
    bool finished;
  };
  // NaN compares false with every number, so a simple range check could let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {
           Case{0.0, 1.0, 1.0f, 0.25, false, 0.25, false},
           Case{0.0, 1.0, 2.0f, 0.25, false, 0.5, false},
           Case{0.5, 1.0, 2.0f, 0.25, false, 0.0, true},  // reaches the end exactly
           Case{0.9, 1.0, 1.0f, 0.5, false, 0.0, true},
           Case{0.9, 1.0, 1.0f, 0.5, true, 0.4, false},    // wraps
           Case{0.0, 1.0, 1.0f, 3.25, true, 0.25, false},  // several laps in one step
           Case{0.3, 1.0, 1.0f, -1.0, false, 0.3, false},  // time never runs back
           Case{0.3, 1.0, 1.0f, nan, false, 0.3, false},
           Case{0.0, 0.0, 1.0f, 0.1, true, 0.0, true},  // an empty clip cannot loop
       }) {
    PlaybackStep s = AdvancePlayback(c.position, c.length, c.pitch, c.delta, c.looping);
    // The tolerance is needed because 0.9 + 0.5 - 1.0 is not exactly 0.4 in binary.
    EXPECT_NEAR(s.position, c.expectedPosition, 1e-9)
        << c.position << " + " << c.delta << " at " << c.pitch;
    EXPECT_EQ(s.finished, c.finished) << c.position << " + " << c.delta << " at " << c.pitch;
  }
}

TEST(AudioLimits, PitchAndVolumeStayPlayable) {
  EXPECT_FLOAT_EQ(ClampPitch(1.02f), 1.02f);
  EXPECT_FLOAT_EQ(ClampPitch(0.0f), kMinPitch);
  EXPECT_FLOAT_EQ(ClampPitch(-3.0f), kMinPitch);
  EXPECT_FLOAT_EQ(ClampPitch(1e9f), kMaxPitch);
  // NaN pitch falls back to normal speed, while NaN volume falls back to the second argument,
  // which plays no part for ordinary numbers: 7 becomes 1, not 0.5.
  EXPECT_FLOAT_EQ(ClampPitch(std::nanf("")), 1.0f);
  EXPECT_FLOAT_EQ(ClampVolume(0.2f, 1.0f), 0.2f);
  EXPECT_FLOAT_EQ(ClampVolume(-1.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(ClampVolume(7.0f, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(ClampVolume(std::nanf(""), 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EffectiveGain(0.7f, true), 0.0f);
  EXPECT_FLOAT_EQ(EffectiveGain(0.7f, false), 0.7f);
}

}  // namespace
}  // namespace eng
