/*
 * Drains SDL's event queue into one list of engine events, and notes on the way which window
 * events call for a new drawing. That note outlives the poll until it is taken.
 */
#include "engine/platform/event_pump.h"

#include "engine/platform/sdl_events.h"

#include <utility>

namespace eng {

EventPump::EventPump() : translator_(std::make_unique<SdlEventTranslator>()) {}

EventPump::~EventPump() = default;

std::vector<InputEvent> EventPump::Poll(const Window& window) {
  std::vector<InputEvent> out;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          redraw_ = true;
          break;
        default:
          break;
      }
    }
    ViewMetrics view{window.WindowSize(), window.DrawableSize()};
    std::vector<InputEvent> translated = translator_->Translate(event, view);
    out.insert(out.end(), translated.begin(), translated.end());
  }
  return out;
}

// Reading clears the flag, so several exposures between two calls cost one redraw. It starts out
// true, so the first call asks for a drawing.
bool EventPump::TakeRedrawRequest() { return std::exchange(redraw_, false); }

void EventPump::WaitForEvent(int milliseconds) {
  if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace eng
