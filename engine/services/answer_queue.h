// Answers of the phone services wait here until the frame loop hands them out on the
// main thread; work done on a worker thread posts its answer instead of calling back.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace eng {

class AnswerQueue {
 public:
  // Safe from any thread; wakes the frame loop from its idle sleep.
  void Post(std::function<void()> answer);

  // Calls the answers posted before this call, oldest first, on the calling thread.
  // Answers posted while these run wait for the next call, so a callback that asks for
  // more never gets its answer inside the same delivery. Returns how many ran.
  std::size_t Deliver();

  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> answers_;
};

}  // namespace eng
