// Automation scripts drive the game without a person: one command a line, '#' starts
// a comment, blank lines are skipped. Positions are window pixels with the origin at
// the top-left, as in a screenshot.
//
//   wait SECONDS | frames N | down F X Y | move F X Y | up F X Y (finger 0-9)
//   tap X Y | drag X1 Y1 X2 Y2 SECONDS | tapobj NAME | key back | pause | resume
//   shot FILE.png | state FILE.json | quit
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/result.h"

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
};
// Taps the centre of the active object with this name (the rest of the line, so
// names may hold spaces).
struct TapObject {
  std::string name;
};
struct BackKey {};
struct Pause {};
struct Resume {};
struct Shot {
  std::string file;
};
struct State {
  std::string file;
};
struct Quit {};

using Action = std::variant<Wait, Frames, Pointer, Tap, Drag, TapObject, BackKey, Pause, Resume, Shot, State, Quit>;

struct Command {
  int line = 0;  // 1-based line of the script, for messages
  Action action;
};

inline constexpr int kMaxFinger = 9;

// The whole script, or the first bad line: "line 7: ...".
Result<std::vector<Command>> Parse(std::string_view text);

}  // namespace eng::script
