// Per-frame routines written as C++ coroutines:
//
//   eng::Routine Blink() {
//     while (true) { Toggle(); co_await eng::WaitSeconds{0.5f}; }
//   }
//
// A started routine runs at once up to its first co_await, then is resumed by the
// frame loop once its wait is over (NextFrame: the next frame). A routine may wait for
// another one it started (`co_await WaitForRoutine{StartRoutine(Fade())}`) and, with
// engine/tween/tween_waits.h, for a tween to complete.
// Write routines as member functions or free functions, not capturing lambdas:
// a lambda's captures die with the lambda object, before the routine ends.
#pragma once

#include "engine/core/coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/routine_id.h"

namespace eng {

class Routine {
 public:
  struct promise_type {
    // What the routine waits for before its next step.
    double resumeAt = 0.0;             // game time
    std::int64_t suspendedFrame = -1;  // never resumed in the frame it suspended
    std::function<bool()> until;       // extra condition, when set

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Whether its wait is over at this time and frame.
  bool Ready(double now, std::int64_t frame) const;
  // The game time a wait for time alone ends (the next frame's wait ends at 0: at once);
  // infinity for a wait on a condition, which only a frame can test, or a finished routine.
  double ResumesAt() const;
  // Runs the next step.
  void Resume() {
    if (!Done()) handle_.resume();
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. They read the game clock of the running engine.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// The condition is tested once a frame. On a still page frames are rare: state that a
// worker thread changes should reach the frame loop as a service answer, or call
// WakeLoop (loop_wake.h), so the routine goes on in the next frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Until the routine of that id has ended (or was stopped); at once when it is not running.
struct WaitForRoutine {
  RoutineId id = 0;
  bool await_ready() const;
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
