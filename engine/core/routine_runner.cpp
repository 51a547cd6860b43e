/*
 * Drives routines one step at a time: starting one runs its first step, and each tick resumes
 * those whose wait is over. Stopping only flags an entry; flagged entries are erased once the
 * nesting depth is back at 0, so a step may start or stop routines, itself included, while a loop
 * over the entries is still running.
 */
#include "engine/core/routine_runner.h"

#include <algorithm>
#include <limits>

#include "engine/core/component.h"

namespace eng {

RoutineId RoutineRunner::Start(Routine routine, const Component* owner) {
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  if (owner) entry->ownerAlive = owner->Lifetime();
  entry->routine = std::move(routine);
  // The entry sits on the heap, so this pointer holds even when the first step starts more
  // routines and the vector grows.
  Entry* raw = entry.get();
  entries_.push_back(std::move(entry));
  ++depth_;
  raw->routine.Resume();  // the first step runs at once
  --depth_;
  // Read before Compact, which may destroy the entry.
  const RoutineId id = raw->id;
  if (raw->routine.Done()) raw->stopped = true;
  if (depth_ == 0) Compact();
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
  if (depth_ == 0) Compact();
}

// A null owner matches the routines started without one.
void RoutineRunner::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->stopped = true;
  if (depth_ == 0) Compact();
}

void RoutineRunner::Tick(double now, std::int64_t frame) {
  ++depth_;
  const std::size_t count = entries_.size();  // routines started now wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped) continue;
    // The owner may be gone by now, so its pointer is only tested for null and the token tells
    // whether it lives.
    if (e->owner && e->ownerAlive.expired()) {
      e->stopped = true;
      continue;
    }
    if (!e->routine.Ready(now, frame)) continue;
    e->routine.Resume();
    if (e->routine.Done()) e->stopped = true;
  }
  --depth_;
  if (depth_ == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->stopped; });
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

double RoutineRunner::EarliestResume() const {
  double earliest = std::numeric_limits<double>::infinity();
  for (const auto& e : entries_)
    if (!e->stopped) earliest = std::min(earliest, e->routine.ResumesAt());
  return earliest;
}

void RoutineRunner::Compact() {
  std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

}  // namespace eng
