// Keeps the started routines and resumes each once a frame when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace eng {

class Component;

class RoutineRunner {
 public:
  // Runs the first step at once. A routine with an owner stops when the owner is gone.
  RoutineId Start(Routine routine, const Component* owner = nullptr);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  void Tick(double now, std::int64_t frame);
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;
  // The earliest game time a routine that waits for time alone resumes (at once for one
  // that waits for the next frame); infinity when every routine waits on a condition.
  double EarliestResume() const;

 private:
  struct Entry {
    RoutineId id;
    Routine routine;
    const Component* owner;
    LifetimeToken ownerAlive;
    bool stopped = false;
  };
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int depth_ = 0;  // nested Tick/Start calls; entries are compacted only at depth 0
};

}  // namespace eng
