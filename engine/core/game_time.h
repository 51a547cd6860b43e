// The game clock for code that only needs the time, and the fixed step that headless runs
// and tests advance by; without the whole engine's header.
#pragma once

#include <cstdint>

namespace eng {

class Engine;

// One frame at 60 frames a second: the step of headless runs, and the most the window loop
// advances the game by in one frame.
inline constexpr float kFixedStep = 1.0f / 60.0f;

// The current engine's clock: game time in seconds since start, the last frame's step,
// frames run so far.
namespace Time {
double time();
float deltaTime();
std::int64_t frameCount();
}  // namespace Time

// Runs frames at a fixed step without a window, for tests and headless play.
void RunFrames(Engine& engine, int frames, float step = kFixedStep);
void RunSeconds(Engine& engine, float seconds, float step = kFixedStep);

}  // namespace eng
