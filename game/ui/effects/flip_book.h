// The frame stepping of a flip-book animation, apart from any widget: how the timer, the
// frame index and the direction move on over one display frame.
#pragma once

#include <cstdint>
#include <functional>

namespace Ubo {

enum class AnimationType : std::int32_t { Loop = 0, Once = 1, Random = 2, PingPong = 3 };

struct FlipBookState {
  bool isPlaying = false;
  int frameIndex = 0;
  float timer = 0.0f;  // seconds since the last frame change
  int dir = 1;         // +1 forwards, -1 backwards (ping-pong)
};

// A random whole number from 0 to `count` - 1.
using RandomBelow = std::function<int(int count)>;

// Moves the animation on by `deltaTime` seconds: at most one frame change per call, the
// timer keeping what is left over. Returns whether a new frame is to be shown. With no
// frames nothing plays; with one frame every type stays on it (a ping-pong of one frame
// has nowhere to turn).
bool AdvanceFlipBook(FlipBookState& state, int frameCount, AnimationType type, float frameDuration,
                     float deltaTime, const RandomBelow& randomBelow);

}  // namespace Ubo
