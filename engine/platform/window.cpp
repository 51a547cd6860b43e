#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/platform/window_internal.h"

namespace eng {

#ifdef __EMSCRIPTEN__
namespace {
// The browser gives no DPI; a CSS pixel is meant to look the same size everywhere, about a
// 160-dpi pixel held at a phone's distance, and the canvas draws devicePixelRatio pixels to it.
EM_JS(double, PageDevicePixelRatio, (), { return window.devicePixelRatio || 0; });
}  // namespace
#endif

struct Window::Native {
  SDL_Window* window = nullptr;

  ~Native() {
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::Create(const WindowOptions& options) {
  if (options.size.width <= 0 || options.size.height <= 0)
    return Error{"Window size must be positive, not " + std::to_string(options.size.width) + "x" +
                 std::to_string(options.size.height)};
  // The mouse stands for a finger itself; SDL must not invent touches from it.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Error{std::string("Cannot start SDL video: ") + SDL_GetError()};
  // From here on `native` shuts the subsystem down again on every path.
  auto native = std::make_unique<Native>();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const auto open = [&](Uint32 extra) {
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.size.width, options.size.height, flags | extra);
  };
  if (options.forOpenGl) {
    // The renderer is asked for OpenGL too, so it takes this window as it is.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    native->window = open(SDL_WINDOW_OPENGL);
  }
  if (native->window == nullptr) {
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    native->window = open(0);
  }
  if (native->window == nullptr) return Error{std::string("Cannot open the window: ") + SDL_GetError()};
  SDL_DisableScreenSaver();
  return std::unique_ptr<Window>(new Window(std::move(native)));
}

PixelSize Window::DrawableSize() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(native_->window, &size.width, &size.height);
  return size;
}

PixelSize Window::WindowSize() const {
  PixelSize size;
  SDL_GetWindowSize(native_->window, &size.width, &size.height);
  return size;
}

std::optional<float> Window::DotsPerInch() const {
#ifdef __EMSCRIPTEN__
  const double ratio = PageDevicePixelRatio();
  if (!(ratio > 0)) return std::nullopt;
  return static_cast<float>(ratio * 160.0);
#else
  const int display = SDL_GetWindowDisplayIndex(native_->window);
  float diagonal = 0;
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return std::nullopt;
  return diagonal;
#endif
}

unsigned Window::Id() const { return SDL_GetWindowID(native_->window); }

SDL_Window* WindowAccess::Native(const Window& window) { return window.native_->window; }

}  // namespace eng
