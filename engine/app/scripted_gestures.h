// Turns the script's taps and drags into pointer events spread over frames of the
// fixed 60 Hz step, with positions flipped from the script's top-left origin to the
// engine's bottom-left one.
#pragma once

#include <vector>

#include "engine/core/input.h"
#include "engine/core/vec.h"

namespace eng::script {

inline constexpr double kFrameRate = 60.0;

struct TimedPointerEvent {
  int frame = 0;  // frames after the command starts; events of one frame keep their order
  PointerEvent event;
};

// Top-left window pixels to bottom-left ones.
constexpr Vec2 FlipToBottomLeft(Vec2 topLeft, float windowHeight) { return {topLeft.x, windowHeight - topLeft.y}; }

// Whole frames for a span of seconds, to the nearest frame.
int SecondsToFrames(double seconds);

// Finger 0 down in the first frame and up in the next.
std::vector<TimedPointerEvent> TapEvents(Vec2 position, float windowHeight);
// Finger 0 down at `from` in frame 0, one move a frame along the straight line, the
// last move reaching `to` after `seconds` (at least one frame), and up there in that frame.
// `button` says which mouse button drags (the left one, as a finger, by default).
std::vector<TimedPointerEvent> DragEvents(Vec2 from, Vec2 to, double seconds, float windowHeight,
                                          PointerButton button = PointerButton::Primary);

}  // namespace eng::script
