// The settings' music: one switch over three tracks. The switch reads on only while some
// track is chosen, so it never shows on over silence; the tracks can be changed only while
// it is on, and turning off the last one turns the music off instead, keeping that track
// chosen for when the music comes back.
#pragma once

#include <array>

struct MusicChoice {
  bool music = true;                       // the switch as stored
  std::array<bool, 3> tracks{true, true, true};  // tracks 1, 2 and 3

  // Whether the play list sounds, which is what the switch shows.
  bool Plays() const;
  // The switch flipped: on again brings the tracks back, or all three when none is chosen.
  MusicChoice Switched() const;
  // Track `index` (0 to 2) tapped; while the music is off nothing changes.
  MusicChoice WithTrackFlipped(int index) const;
};
