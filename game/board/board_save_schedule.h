// When the board is written after the player changes it: a while after the first change not
// yet saved, so a run of strokes costs one write and a crash loses at most that while, and
// never in the frame of the change itself (a stroke's frame stays as short as it was).
#pragma once

#include <cstdint>

namespace Gridlo {

class BoardSaveSchedule {
 public:
  // Seconds from the first unsaved change to its save.
  static constexpr double kDelaySeconds = 1.0;

  // The board as it is now counts as saved (a stage start, a save made elsewhere).
  void Settle(std::uint64_t boardVersion) {
    seenVersion_ = boardVersion;
    pending_ = false;
  }

  // Called once a frame with the board's version (it moves on at every change) and the
  // time; true when the board should be saved now.
  bool Due(std::uint64_t boardVersion, double now) {
    if (boardVersion != seenVersion_) {
      seenVersion_ = boardVersion;
      if (!pending_) dueAt_ = now + kDelaySeconds;
      pending_ = true;
      return false;
    }
    if (!pending_ || now < dueAt_) return false;
    pending_ = false;
    return true;
  }

  bool Pending() const { return pending_; }

 private:
  std::uint64_t seenVersion_ = 0;
  bool pending_ = false;
  double dueAt_ = 0.0;
};

}  // namespace Gridlo
