// Small types shared by the tween handles and the tween internals.
#pragma once

#include <functional>

namespace eng {

using TweenCallback = std::function<void()>;

// A loop count that never ends.
inline constexpr int kInfiniteLoops = -1;

// Restart jumps back to the start at each new loop; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

// The moments a tween reports to its callbacks.
enum class TweenEvent { Start, Play, Update, StepComplete, Complete, Rewind };
inline constexpr int kTweenEventCount = 6;

struct RewindOptions {
  bool includeDelay = true;   // the next play waits for the delay again, else starts at once
  bool runCallbacks = false;  // fire the steps and callbacks passed on the way back
};

}  // namespace eng
