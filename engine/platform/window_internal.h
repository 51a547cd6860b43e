// Engine-internal access to the SDL window behind `eng::Window`, for the renderer.
// Game code never includes this header.
#pragma once

#include "engine/platform/window.h"

struct SDL_Window;

namespace eng {

struct WindowAccess {
  static SDL_Window* Native(const Window& window);
};

inline SDL_Window* NativeWindow(const Window& window) { return WindowAccess::Native(window); }

}  // namespace eng
