/*
 * Puts routines to sleep and tells when they may go on. Each await_suspend stores the current
 * frame, a wake time and an optional condition in the promise through Suspend; Ready and ResumesAt
 * read them back. The waits take clock and running routines from the current engine, so one must
 * exist.
 */
#include "engine/core/routine.h"

#include <exception>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception being handled to learn its type.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an exception");
  }
}

double Routine::ResumesAt() const {
  if (Done() || handle_.promise().until) return std::numeric_limits<double>::infinity();
  return handle_.promise().resumeAt;
}

bool Routine::Ready(double now, std::int64_t frame) const {
  if (Done()) return false;
  const auto& p = handle_.promise();
  // Holds back even a wait already over, such as WaitSeconds of 0: suspended in frame 7, it goes
  // on in frame 8 at the earliest.
  if (frame <= p.suspendedFrame) return false;
  if (now < p.resumeAt) return false;
  return !p.until || p.until();
}

namespace {
void Suspend(Routine::Handle h, double resumeAt, std::function<bool()> until) {
  auto& p = h.promise();
  p.suspendedFrame = Engine::Current().FrameCount();
  p.resumeAt = resumeAt;
  p.until = std::move(until);
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, 0.0, {}); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, Engine::Current().Time() + static_cast<double>(seconds), {});
}

void WaitUntil::await_suspend(Routine::Handle h) const { Suspend(h, 0.0, condition); }

bool WaitForRoutine::await_ready() const { return !Engine::Current().routines().IsRunning(id); }

void WaitForRoutine::await_suspend(Routine::Handle h) const {
  Suspend(h, 0.0, [id = id] { return !Engine::Current().routines().IsRunning(id); });
}

}  // namespace eng
