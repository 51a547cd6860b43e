// How loud the game's sounds are mastered, held by the content builder and the puzzle
// tool's check alike. Loudness is the RMS of all of a sound's samples (its whole loop for
// music), in dBFS.
#pragma once

namespace nonogram {

// Headroom for resampling and small speakers.
inline constexpr double kMaxSoundPeakDb = -1.0;
// Music plays under the effects at the game's music volume; mastered this loud it is
// still heard there, a little below a button tap.
inline constexpr double kMinMusicLoudnessDb = -14.0;
inline constexpr double kMaxMusicLoudnessDb = -10.0;
// One effect may be no louder than another by more than this.
inline constexpr double kMaxEffectLoudnessSpreadDb = 3.0;

}  // namespace nonogram
