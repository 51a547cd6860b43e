#include "engine/platform/event_pump.h"

#include "engine/platform/sdl_events.h"

namespace eng {

EventPump::EventPump() : translator_(std::make_unique<SdlEventTranslator>()) {}

EventPump::~EventPump() = default;

std::vector<InputEvent> EventPump::Poll(const Window& window) {
  std::vector<InputEvent> out;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    ViewMetrics view{window.WindowSize(), window.DrawableSize()};
    std::vector<InputEvent> translated = translator_->Translate(event, view);
    out.insert(out.end(), translated.begin(), translated.end());
  }
  return out;
}

}  // namespace eng
