/*
 * Covers the value type behind the music settings, a main switch plus three track flags. Switched
 * and WithTrackFlipped return a new choice, and Plays is true only when the switch is on and some
 * track is chosen.
 */
#include "game/input/music_choice.h"

#include <gtest/gtest.h>

namespace {

using Tracks = std::array<bool, 3>;

TEST(MusicChoiceTest, TheSwitchShowsOnOnlyOverATrackAndComesBackWithTheTracksChosen) {
  struct Case {
    MusicChoice before;
    bool plays;
    MusicChoice switched;
    const char* why;
  };
  const Case cases[] = {
      {{true, {true, true, true}}, true, {false, {true, true, true}}, "off keeps the tracks"},
      {{false, {false, true, false}}, false, {true, {false, true, false}}, "on brings back the one chosen"},
      {{true, {false, false, false}}, false, {true, {true, true, true}}, "no track (an older file): on means all"},
      {{false, {false, false, false}}, false, {true, {true, true, true}}, "nothing at all: on means all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.before.Plays(), c.plays);
    const MusicChoice after = c.before.Switched();
    EXPECT_EQ(after.music, c.switched.music);
    EXPECT_EQ(after.tracks, c.switched.tracks);
    // Compares only whether music plays, not the fields: the choice with the switch on and no
    // track comes back with the switch off and all three tracks set, which is just as silent.
    EXPECT_EQ(after.Switched().Plays(), c.plays) << "a second flip goes back";
  }
}

// Turning off the last track clears the switch but leaves that track's flag set, so switching on
// again has something to play. Track numbers run from 0 to 2, and others leave the choice as it
// was.
TEST(MusicChoiceTest, TracksChangeOnlyWhileTheMusicPlaysAndTheLastOneOffTurnsTheMusicOff) {
  struct Case {
    MusicChoice before;
    int track;
    bool music;
    Tracks tracks;
    const char* why;
  };
  const Case cases[] = {
      {{true, {true, true, true}}, 1, true, {true, false, true}, "one off, the others play on"},
      {{true, {true, false, true}}, 1, true, {true, true, true}, "and on again"},
      {{true, {false, false, true}}, 2, false, {false, false, true}, "the last one: music off, the track kept"},
      {{false, {true, false, true}}, 0, false, {true, false, true}, "music off: the tracks are locked"},
      {{true, {true, true, true}}, 3, true, {true, true, true}, "no such track"},
      {{true, {true, true, true}}, -1, true, {true, true, true}, "no such track"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const MusicChoice after = c.before.WithTrackFlipped(c.track);
    EXPECT_EQ(after.music, c.music);
    EXPECT_EQ(after.tracks, c.tracks);
  }
}

}  // namespace
