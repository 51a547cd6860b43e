// Platform-neutral input: what the platform layer turns window, touch, mouse and
// key events into, and what the frame loop hands to the rest of the engine.
#pragma once

#include <variant>

#include "engine/core/math.h"

namespace eng {

// Cancel ends a finger without a release: the window went away (pause, focus loss) while
// it was down, so whatever it was doing is dropped rather than finished.
enum class PointerPhase { Down, Move, Up, Cancel };

// One finger; positions are screen pixels with the origin at the bottom-left.
struct PointerEvent {
  int finger = 0;
  PointerPhase phase = PointerPhase::Down;
  Vec2 position;
};

enum class Key { Back };

struct KeyEvent {
  Key key = Key::Back;
  bool down = true;
};

enum class AppEvent { Pause, Resume, Quit };

using InputEvent = std::variant<PointerEvent, KeyEvent, AppEvent>;

}  // namespace eng
