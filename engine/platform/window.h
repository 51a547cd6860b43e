// The desktop window that stands in for the phone's screen: portrait, resizable,
// high-DPI aware, and it keeps the screen awake while the game runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/result.h"

namespace eng {

struct PixelSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

struct WindowOptions {
  std::string title = "Gridlo";
  // In window units; on a high-DPI screen the drawable area has more pixels.
  PixelSize size{540, 960};
  // Made ready for OpenGL, which the GPU renderer draws with, so that making the renderer
  // does not close the window and open another (without OpenGL, a plain window).
  bool forOpenGl = true;
};

class Window {
 public:
  // Starts SDL's video subsystem for as long as the window lives.
  static Result<std::unique_ptr<Window>> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The size in pixels of what is drawn; screen positions use these pixels.
  PixelSize DrawableSize() const;
  // The size in window units, the units of SDL's mouse positions.
  PixelSize WindowSize() const;
  // The pixel density of the display the window is on, in pixels per inch, as SDL reports
  // it (in a browser: 160 per device pixel of a CSS pixel); none when nothing is reported.
  std::optional<float> DotsPerInch() const;
  // The SDL window number that SDL events name.
  unsigned Id() const;

 private:
  struct Native;
  explicit Window(std::unique_ptr<Native> native);
  friend struct WindowAccess;

  std::unique_ptr<Native> native_;
};

}  // namespace eng
