// How long the window's loop sleeps after a frame. While anything moves the loop keeps the
// 60 Hz beat; once the picture has stood still for a while and nothing animates, it sleeps
// until the next timed call or routine is due, an event arrives (a service's answer from its
// worker wakes it, engine/core/loop_wake.h), or at most kLongestIdleSleep passes (what only
// a frame can see, such as a routine's `WaitUntil` on state nothing wakes for, is still
// seen a few times a second).
#pragma once

namespace eng {

// What the frame just run did and what is under way.
struct FrameActivity {
  bool drew = false;       // the frame showed a new picture
  bool animating = false;  // tweens are playing
  bool loading = false;    // a scene is being built in the background
  bool touching = false;   // a finger or a button is down
};

inline constexpr double kFrameInterval = 1.0 / 60.0;
inline constexpr double kLongestIdleSleep = 0.25;
// Frames in a row without a new picture before the loop calls the page still: an animation
// that changes the picture only every few frames keeps its beat.
inline constexpr int kStillFramesBeforeIdle = 30;

class IdleWait {
 public:
  // The seconds to sleep after this frame; `secondsToNextWork` is the game time until the
  // next timed call or time-waiting routine is due (negative when it already is).
  double After(const FrameActivity& frame, double secondsToNextWork);
  // The longest step the next frame may take: a sleep planned for longer than a stall is
  // game time that really passed.
  double LongestStep() const;

 private:
  int stillFrames_ = 0;
  double planned_ = kFrameInterval;
};

}  // namespace eng
