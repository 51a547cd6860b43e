// Platform-neutral input: what the platform layer turns window, touch, mouse and
// key events into, and what the frame loop hands to the rest of the engine.
#pragma once

#include <variant>

#include "engine/core/keys.h"
#include "engine/core/vec.h"

namespace eng {

// Cancel ends a finger without a release: the window went away (pause, focus loss) while
// it was down, so whatever it was doing is dropped rather than finished.
enum class PointerPhase { Down, Move, Up, Cancel };

// Which button a pointer is: a finger or the mouse's left button is Primary; the mouse's
// right and middle buttons drag as pointers of their own kind.
enum class PointerButton { Primary, Secondary, Middle };

// One finger; positions are screen pixels with the origin at the bottom-left.
struct PointerEvent {
  int finger = 0;
  PointerPhase phase = PointerPhase::Down;
  Vec2 position;
  PointerButton button = PointerButton::Primary;
};

// A key went down or up; `repeat` marks the platform's auto-repeat of a held key.
struct KeyEvent {
  Key key = Key::Back;
  bool down = true;
  bool repeat = false;
  KeyModifiers modifiers = {};
};

// The mouse wheel turned over `position` (screen pixels, origin bottom-left); positive
// steps turn away from the player (up), one step per notch, fractions on smooth wheels.
struct WheelEvent {
  Vec2 position;
  float steps = 0;
};

enum class AppEvent { Pause, Resume, Quit };

using InputEvent = std::variant<PointerEvent, KeyEvent, AppEvent, WheelEvent>;

}  // namespace eng
