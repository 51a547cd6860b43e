/*
 * Collects answers under a lock and runs them outside it: `Deliver` swaps the queue out first, so
 * an answer may call `Post` without deadlock.
 */
#include "engine/services/answer_queue.h"

#include <utility>

namespace eng {

void AnswerQueue::Post(std::function<void()> answer) {
  std::lock_guard lock(mutex_);
  answers_.push_back(std::move(answer));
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
