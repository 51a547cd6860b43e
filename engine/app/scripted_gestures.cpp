/*
 * Works out whole gestures in advance as lists of events numbered by frame, flipping positions
 * once at the start.
 */
#include "engine/app/scripted_gestures.h"

#include <algorithm>
#include <cmath>

namespace eng::script {

// The negated test also turns NaN into 0, and the cap keeps the conversion to int in range.
int SecondsToFrames(double seconds) {
  if (!(seconds > 0)) return 0;
  double frames = std::round(seconds * kFrameRate);
  return frames >= 1e9 ? 1'000'000'000 : static_cast<int>(frames);
}

std::vector<TimedPointerEvent> TapEvents(Vec2 position, float windowHeight) {
  Vec2 at = FlipToBottomLeft(position, windowHeight);
  return {{0, {0, PointerPhase::Down, at}}, {1, {0, PointerPhase::Up, at}}};
}

std::vector<TimedPointerEvent> DragEvents(Vec2 from, Vec2 to, double seconds, float windowHeight,
                                          PointerButton button) {
  // A drag of 0.05 s has 3 steps: down in frame 0, moves in frames 1 to 3, and up in frame 3 after
  // the last move. Zero seconds still gives one move.
  int steps = std::max(1, SecondsToFrames(seconds));
  Vec2 start = FlipToBottomLeft(from, windowHeight);
  Vec2 end = FlipToBottomLeft(to, windowHeight);
  std::vector<TimedPointerEvent> events;
  events.reserve(static_cast<std::size_t>(steps) + 2);
  events.push_back({0, {0, PointerPhase::Down, start, button}});
  for (int frame = 1; frame <= steps; ++frame) {
    // The last step lands exactly on `end`, free of rounding.
    Vec2 at = frame == steps ? end : Lerp(start, end, static_cast<float>(frame) / static_cast<float>(steps));
    events.push_back({frame, {0, PointerPhase::Move, at, button}});
  }
  events.push_back({steps, {0, PointerPhase::Up, end, button}});
  return events;
}

}  // namespace eng::script
