/*
 * Keeps pending calls in an unsorted list; a tick takes out those that are due, sorts them by time
 * and runs them. Ids only count up, so cancelling a call that already ran does nothing.
 */
#include "engine/core/timed_calls.h"

#include <algorithm>
#include <limits>

namespace eng {

TimedCallId TimedCalls::After(double now, float delaySeconds, std::function<void()> call,
                              LifetimeToken owner, bool hasOwner) {
  const TimedCallId id = nextId_++;
  calls_.push_back({id, now + static_cast<double>(delaySeconds), std::move(call),
                    std::move(owner), hasOwner});
  return id;
}

void TimedCalls::Cancel(TimedCallId id) {
  std::erase_if(calls_, [id](const Call& c) { return c.id == id; });
}

bool TimedCalls::IsPending(TimedCallId id) const {
  return std::any_of(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
}

double TimedCalls::EarliestDue() const {
  double earliest = std::numeric_limits<double>::infinity();
  for (const Call& c : calls_) earliest = std::min(earliest, c.due);
  return earliest;
}

void TimedCalls::Tick(double now) {
  std::vector<Call> due;
  // Due calls leave the list before the first one runs, so a call may add new ones without
  // disturbing a loop over it.
  for (auto& c : calls_)
    if (c.due <= now) due.push_back(std::move(c));
  std::erase_if(calls_, [now](const Call& c) { return c.due <= now; });
  // Earliest first; equal times in the order they were asked for.
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
  for (auto& c : due) {
    // Checked right before each call, so a call is dropped even when an earlier one in this batch
    // ended its owner.
    if (c.hasOwner && c.owner.expired()) continue;
    if (c.call) c.call();
  }
}

}  // namespace eng
