// Wakes the window's frame loop from its idle sleep. Work that finishes off the frame loop
// (a service's answer from its worker thread, a flag a routine's `WaitUntil` reads) calls
// WakeLoop so the next frame runs now instead of at the idle sleep's end. The platform's
// event pump installs the waker; with none (headless, tests) waking does nothing.
#pragma once

namespace eng {

using LoopWaker = void (*)();

// The main thread sets it; nullptr removes it.
void SetLoopWaker(LoopWaker waker);
// Safe from any thread.
void WakeLoop();

}  // namespace eng
