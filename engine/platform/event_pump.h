// Collects the window's pending SDL events once a frame, already translated into the
// engine's input events. The frame loop uses this; it never sees SDL itself. While a pump
// exists, WakeLoop (engine/core/loop_wake.h) puts an event in the window's queue, which
// ends WaitForEvent's sleep.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/input.h"
#include "engine/platform/window.h"

namespace eng {

class SdlEventTranslator;

class EventPump {
 public:
  EventPump();
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Every event waiting now, in order; positions use the window's current sizes.
  std::vector<InputEvent> Poll(const Window& window);
  // Whether the window was uncovered, shown or resized since the last call: what it shows
  // must be drawn again even if nothing in the game changed.
  bool TakeRedrawRequest();
  // Sleeps until an event arrives or `milliseconds` pass, leaving the event to Poll; true
  // when an event is waiting.
  bool WaitForEvent(int milliseconds);

 private:
  std::unique_ptr<SdlEventTranslator> translator_;
  bool redraw_ = true;
};

}  // namespace eng
