#include "engine/services/answer_queue.h"

#include <utility>

#include "engine/core/loop_wake.h"

namespace eng {

void AnswerQueue::Post(std::function<void()> answer) {
  {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }
  // A still page sleeps; the answer is handed out on the frame this wakes.
  WakeLoop();
}

std::size_t AnswerQueue::Deliver() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(answers_);
  }
  for (auto& answer : ready) answer();
  return ready.size();
}

std::size_t AnswerQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return answers_.size();
}

}  // namespace eng
