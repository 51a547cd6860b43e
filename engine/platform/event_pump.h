// Collects the window's pending SDL events once a frame, already translated into the
// engine's input events. The frame loop uses this; it never sees SDL itself.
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

 private:
  std::unique_ptr<SdlEventTranslator> translator_;
};

}  // namespace eng
