/*
 * Steps a flip-book's state without touching a widget. Time gathers in the timer until it reaches
 * the frame duration; then the index moves by the direction, and the type decides what happens at
 * the ends. The result tells the caller whether to redraw.
 */
#include "game/ui/effects/flip_book.h"

namespace Ubo {

bool AdvanceFlipBook(FlipBookState& state, int frameCount, AnimationType type, float frameDuration,
                     float deltaTime, const RandomBelow& randomBelow) {
  if (!state.isPlaying) return false;
  if (frameCount <= 0) {
    state.isPlaying = false;
    return false;
  }
  state.timer += deltaTime;
  if (state.timer < frameDuration) return false;
  // Subtracts instead of clearing, so no time is lost: with 2 s frames, a timer at 2.3 goes on
  // from 0.3.
  state.timer -= frameDuration;
  if (frameCount == 1) {
    // Nothing to change to; a one-frame "once" has shown its frame.
    if (type == AnimationType::Once) state.isPlaying = false;
    state.frameIndex = 0;
    return false;
  }
  state.frameIndex += state.dir;
  switch (type) {
    case AnimationType::Loop:
      if (state.frameIndex >= frameCount) state.frameIndex = 0;
      break;
    case AnimationType::Once:
      // Reached one duration after the last frame appeared, so that frame gets its full time
      // before playing ends.
      if (state.frameIndex >= frameCount) {
        state.frameIndex = frameCount - 1;
        state.isPlaying = false;
        return false;
      }
      break;
    case AnimationType::Random:
      // Replaces the step made above. The draw may repeat the current frame, and a redraw is still
      // reported.
      state.frameIndex = randomBelow ? randomBelow(frameCount) : 0;
      break;
    case AnimationType::PingPong:
      if (state.dir > 0 && state.frameIndex >= frameCount) {
        // Turns without showing the end frame twice: 4 frames run 0, 1, 2, 3, 2, 1, 0, 1. At least
        // two frames are certain here, so both turning indices are in range.
        state.frameIndex = frameCount - 2;
        state.dir = -1;
      } else if (state.dir < 0 && state.frameIndex < 0) {
        state.frameIndex = 1;
        state.dir = 1;
      }
      break;
  }
  return true;
}

}  // namespace Ubo
