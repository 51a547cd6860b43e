// Engine-internal: the one place where SDL events become the engine's input events.
// The translation calls no SDL function, so tests feed it synthetic events.
#pragma once

#include <SDL2/SDL_events.h>

#include <span>
#include <vector>

#include "engine/core/input.h"
#include "engine/platform/window.h"

namespace eng {

// What the translation needs to know about the window: mouse positions come in
// window units, touch positions as fractions of the window, and the engine wants
// drawable pixels with the origin at the bottom-left.
struct ViewMetrics {
  PixelSize windowSize;
  PixelSize drawableSize;
};

// Fingers are numbered from 0 in the order they touch down (a lifted finger's number
// is reused). A mouse button (left, right or middle, one at a time) is finger 0 while no
// finger touches, with its button in the event; SDL's mouse events made up from
// touches, and touches made up from the mouse, are dropped. The wheel turns where the
// mouse was last seen. Keys the engine knows come with their modifiers and repeat flag.
// Minimising or losing focus pauses, restoring or regaining focus resumes; each is
// reported once per change. Fingers still down when the window goes away are cancelled
// (never lifted), at every such event. Closing quits once.
class SdlEventTranslator {
 public:
  static constexpr int kMaxFingers = 10;

  std::vector<InputEvent> Translate(const SDL_Event& event, const ViewMetrics& view);

 private:
  struct Touch {
    SDL_FingerID id;
    int finger;
    Vec2 position;
  };

  void TranslateTouch(const SDL_TouchFingerEvent& touch, const ViewMetrics& view, std::vector<InputEvent>& out);
  void TranslateMouseButton(const SDL_MouseButtonEvent& button, const ViewMetrics& view,
                            std::vector<InputEvent>& out);
  void TranslateMouseMotion(const SDL_MouseMotionEvent& motion, const ViewMetrics& view,
                            std::vector<InputEvent>& out);
  void TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out);
  void Pause(std::vector<InputEvent>& out);
  void CancelFingers(std::vector<InputEvent>& out);
  void Resume(std::vector<InputEvent>& out);
  void Quit(std::vector<InputEvent>& out);
  int FreeFinger() const;

  std::vector<Touch> touches_;
  bool mouseDown_ = false;
  PointerButton mouseButton_ = PointerButton::Primary;
  Vec2 mousePosition_;
  Vec2 hoverPosition_;
  bool paused_ = false;
  bool quitSent_ = false;
};

// Translates a whole sequence with a fresh translator.
std::vector<InputEvent> TranslateSdlEvents(std::span<const SDL_Event> events, const ViewMetrics& view);

// Window units (origin top-left) to drawable pixels (origin bottom-left).
Vec2 WindowToDrawable(float x, float y, const ViewMetrics& view);

}  // namespace eng
