// Engine-internal: the window side of the SDL renderer. Only the platform
// layer includes this header; game code sees the Renderer interface alone.
#pragma once

#include <memory>

#include "engine/gfx/renderer.h"

struct SDL_Window;

namespace eng {

// Draws into `window` (not owned; it must outlive the renderer) with the best
// SDL_Renderer the machine offers, falling back to SDL's software renderer.
// Frames are drawn into an off-screen target first, so ReadFrame() works after
// EndFrame() too. The reason when SDL fails.
Result<std::unique_ptr<Renderer>> CreateWindowRenderer(SDL_Window* window, bool vsync);

}  // namespace eng
