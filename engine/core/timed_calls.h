// Calls that run once after a delay of game time ("invoke later").
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/lifetime.h"

namespace eng {

using TimedCallId = std::uint64_t;

class TimedCalls {
 public:
  // Runs `call` once game time has reached now + delay. With an owner token the call is
  // dropped when the owner is gone.
  TimedCallId After(double now, float delaySeconds, std::function<void()> call,
                    LifetimeToken owner = {}, bool hasOwner = false);
  void Cancel(TimedCallId id);
  bool IsPending(TimedCallId id) const;
  // Runs every call that is due, earliest first; calls made now wait for the next tick.
  void Tick(double now);
  std::size_t Count() const { return calls_.size(); }
  // The game time the earliest call is due; infinity when none waits.
  double EarliestDue() const;

 private:
  struct Call {
    TimedCallId id;
    double due;
    std::function<void()> call;
    LifetimeToken owner;
    bool hasOwner;
  };
  std::vector<Call> calls_;
  TimedCallId nextId_ = 1;
};

}  // namespace eng
