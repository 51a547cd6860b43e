// A phone may kill a paused app without a word, and a desktop player may close a window
// that lost focus from the task bar: preferences changed since the last write are written
// once the application pauses (focus loss sends the same pause), after the game's own
// pause handlers have stored what they keep.
#pragma once

#include "engine/core/engine.h"

namespace eng {

class FlushPreferencesOnPause {
 public:
  explicit FlushPreferencesOnPause(Engine& engine);
  ~FlushPreferencesOnPause();
  FlushPreferencesOnPause(const FlushPreferencesOnPause&) = delete;
  FlushPreferencesOnPause& operator=(const FlushPreferencesOnPause&) = delete;

 private:
  Engine& engine_;
  int hook_ = 0;
  bool wasPaused_ = false;
};

}  // namespace eng
