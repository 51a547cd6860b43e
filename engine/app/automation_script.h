// Automation scripts drive the game without a person: one command a line, '#' starts
// a comment, blank lines are skipped. Positions are window pixels with the origin at
// the top-left, as in a screenshot.
//
//   wait SECONDS | frames N | down F X Y | move F X Y | up F X Y (finger 0-9)
//   tap X Y | drag X1 Y1 X2 Y2 SECONDS | rdrag ... | mdrag ... (right, middle button)
//   tapobj NAME | key back | key NAME | keydown NAME | keyup NAME | wheel X Y STEPS
//   pause | resume | shot FILE.png | state FILE.json | quit
//   drop FILE (as if dropped on the window) | clipboard TEXT (puts the rest of the line there)
//
// Key names are SDL's ("Left", "Return", "Space", "Z", "Left Ctrl"), in any case, and may
// carry modifiers in front: "key Ctrl+Shift+Z".
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/result.h"
#include "engine/core/vec.h"

namespace eng::script {

struct Wait {
  double seconds = 0;
};
struct Frames {
  int count = 0;
};
// down, move and up of one finger.
struct Pointer {
  PointerPhase phase = PointerPhase::Down;
  int finger = 0;
  Vec2 position;
};
struct Tap {
  Vec2 position;
};
struct Drag {
  Vec2 from;
  Vec2 to;
  double seconds = 0;
  PointerButton button = PointerButton::Primary;
};
// Taps the centre of the active object with this name (the rest of the line, so
// names may hold spaces).
struct TapObject {
  std::string name;
};
struct BackKey {};
// A key pressed (down, then up a frame later), or only put down or lifted.
enum class KeyAction { Press, Down, Up };
struct KeyStroke {
  Key key = Key::Back;
  KeyAction action = KeyAction::Press;
  KeyModifiers modifiers = {};  // written in front of the name
};
// The wheel turned STEPS notches (positive away from the player) over a point.
struct Wheel {
  Vec2 position;
  float steps = 0;
};
struct Pause {};
struct Resume {};
struct Shot {
  std::string file;
};
struct State {
  std::string file;
};
struct Quit {};
struct Drop {
  std::string file;
};
struct SetClipboard {
  std::string text;
};

using Action = std::variant<Wait, Frames, Pointer, Tap, Drag, TapObject, BackKey, KeyStroke, Wheel, Pause, Resume, Shot,
                            State, Quit, Drop, SetClipboard>;

struct Command {
  int line = 0;  // 1-based line of the script, for messages
  Action action;
};

inline constexpr int kMaxFinger = 9;

// The whole script, or the first bad line: "line 7: ...". A byte-order mark at the start
// is skipped; a line holding a NUL byte is refused.
Result<std::vector<Command>> Parse(std::string_view text);

// Text from a script as messages quote it: in double quotes, control bytes, quotes and
// backslashes as \xNN, and cut after 60 bytes, so a junk line cannot flood the terminal.
std::string Quoted(std::string_view text);

}  // namespace eng::script
