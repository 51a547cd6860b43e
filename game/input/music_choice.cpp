/*
 * Works out the next music setting from a switch or track tap; each step returns a changed copy,
 * which the caller has to store.
 */
#include "game/input/music_choice.h"

#include <algorithm>

namespace {

bool AnyTrack(const std::array<bool, 3>& tracks) {
  return std::any_of(tracks.begin(), tracks.end(), [](bool on) { return on; });
}

}  // namespace

bool MusicChoice::Plays() const { return music && AnyTrack(tracks); }

MusicChoice MusicChoice::Switched() const {
  MusicChoice next = *this;
  if (Plays()) {
    next.music = false;
    return next;
  }
  next.music = true;
  // Without this the switch would go on and Plays would still be false.
  if (!AnyTrack(next.tracks)) next.tracks = {true, true, true};
  return next;
}

MusicChoice MusicChoice::WithTrackFlipped(int index) const {
  MusicChoice next = *this;
  if (!Plays() || index < 0 || index >= static_cast<int>(tracks.size())) return next;
  bool& track = next.tracks[static_cast<std::size_t>(index)];
  track = !track;
  // With only track 1 chosen, tapping index 0 leaves it chosen and clears music instead.
  if (!AnyTrack(next.tracks)) {
    track = true;
    next.music = false;
  }
  return next;
}
