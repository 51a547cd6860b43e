/*
 * Holds one waker for the whole process in an atomic; WakeLoop does nothing while none is set.
 */
#include "engine/core/loop_wake.h"

#include <atomic>

namespace eng {
namespace {

std::atomic<LoopWaker> installed{nullptr};

}  // namespace

void SetLoopWaker(LoopWaker waker) { installed.store(waker); }

void WakeLoop() {
  if (LoopWaker waker = installed.load()) waker();
}

}  // namespace eng
