/*
 * Drains SDL's queue into engine input events and lets other threads end the loop's sleep. The
 * constructor registers an event type of its own and installs PushWakeEvent as the loop waker;
 * that event carries no data, so Poll discards it. Dropped files go to FileDrops, and some window
 * events set redraw_, which TakeRedrawRequest reads and clears.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/platform/file_drops.h"
#include "engine/platform/sdl_events.h"

#include "engine/core/loop_wake.h"

namespace eng {
namespace {

Uint32 WakeEventType() {
  // Each SDL_RegisterEvents call hands out a new number, so the static keeps one type for the
  // whole process.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// One wake event in the queue is enough, however many answers arrive before the loop runs.
void PushWakeEvent() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  const Uint32 type = WakeEventType();
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, type, type) > 0) return;
  SDL_Event wake{};
  wake.type = type;
  SDL_PushEvent(&wake);
}

}  // namespace

EventPump::EventPump() : translator_(std::make_unique<SdlEventTranslator>()) {
  (void)WakeEventType();  // registered on the main thread, before any worker wakes the loop
  SetLoopWaker(&PushWakeEvent);
}

EventPump::~EventPump() { SetLoopWaker(nullptr); }

std::vector<InputEvent> EventPump::Poll(const Window& window) {
  std::vector<InputEvent> out;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == WakeEventType()) continue;
    if (event.type == SDL_DROPFILE) {
      if (event.drop.file) FileDrops::Shared().Push(std::filesystem::path(event.drop.file));
      // SDL leaves freeing a drop event's path to the receiver.
      SDL_free(event.drop.file);
      continue;
    }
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

bool EventPump::TakeRedrawRequest() { return std::exchange(redraw_, false); }

bool EventPump::WaitForEvent(int milliseconds) {
  // A null event only checks the queue and removes nothing, so Poll still finds what is waiting.
  if (milliseconds <= 0) return SDL_PollEvent(nullptr) != 0;
  return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
}

}  // namespace eng
