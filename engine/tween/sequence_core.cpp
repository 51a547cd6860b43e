/*
 * Keeps tweens and callbacks as steps sorted by start time, and turns one sequence time into a
 * position for each step. The building calls all pass Editable() and stretch the loop duration to
 * cover what they add. In play, Apply() and Wrap() work out a time for ShowTime(), which walks the
 * steps in the direction of travel, while ShowStep() moves a child tween or queues a callback.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace eng {

// A child shared with someone else can outlive the sequence, so its link back to this object is
// cut.
SequenceCore::~SequenceCore() {
  for (Step& step : steps_)
    if (step.tween) step.tween->ForgetParent();
}

bool SequenceCore::Editable() const {
  if (IsDead()) return false;
  if (IsNested()) {
    Log::Warning("[Sequence] A sequence inside another sequence cannot change");
    return false;
  }
  if (IsLocked()) {
    Log::Warning("[Sequence] A sequence cannot change once it has started");
    return false;
  }
  return true;
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  Insert(LoopDuration(), tween);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  // Starts at 0 while no tween has been placed. Callbacks and appended intervals do not move this
  // time.
  Insert(lastInsertTime_, tween);
}

void SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
  if (!Editable()) return;
  if (!tween || tween.get() == this || !tween->CanJoinSequence()) {
    Log::Warning(
        "[Sequence] Ignored a tween that is dead, started, already in a sequence or the "
        "sequence itself");
    return;
  }
  time = CheckedSeconds(time, "insert time");
  // The child's delay becomes part of its place on the timeline: inserted at 2 with a delay of 0.5
  // and a full duration of 1, it starts at 2.5 and the sequence lasts at least 3.5.
  const double delay = tween->JoinSequence(*this);
  const double start = time + delay;
  SetLoopDuration(std::max(LoopDuration(), start + tween->FullDuration()));
  // The time without the delay, so a tween joined next does not inherit this one's delay.
  lastInsertTime_ = time;
  AddStep({.start = start, .tween = tween, .callback = nullptr, .passed = false});
}

void SequenceCore::AppendCallback(TweenCallback callback) {
  InsertCallback(LoopDuration(), std::move(callback));
}

void SequenceCore::InsertCallback(double time, TweenCallback callback) {
  if (!Editable()) return;
  if (!callback) {
    Log::Warning("[Sequence] Ignored an empty callback");
    return;
  }
  time = CheckedSeconds(time, "callback time");
  SetLoopDuration(std::max(LoopDuration(), time));
  AddStep({.start = time,
           .tween = nullptr,
           .callback = std::make_shared<const TweenCallback>(std::move(callback)),
           .passed = false});
}

void SequenceCore::AppendInterval(double seconds) {
  if (!Editable()) return;
  SetLoopDuration(LoopDuration() + CheckedSeconds(seconds, "interval"));
}

void SequenceCore::PrependInterval(double seconds) {
  if (!Editable()) return;
  seconds = CheckedSeconds(seconds, "interval");
  // All starts move by the same amount, so the steps stay sorted.
  for (Step& step : steps_) step.start += seconds;
  lastInsertTime_ += seconds;
  SetLoopDuration(LoopDuration() + seconds);
}

void SequenceCore::AddStep(Step step) {
  // upper_bound finds the place after steps with an equal start, which keeps them in the order
  // they were added.
  const auto at = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                                   [](double t, const Step& s) { return t < s.start; });
  steps_.insert(at, std::move(step));
}

bool SequenceCore::KillTargeting(const LifetimeToken& target) {
  const bool killed = TweenCore::KillTargeting(target);
  for (Step& step : steps_)
    if (step.tween) step.tween->KillTargeting(target);
  // Tells only whether the sequence itself was killed; a child killed above does not show in the
  // result.
  return killed;
}

void SequenceCore::ClearStarted() {
  TweenCore::ClearStarted();
  for (Step& step : steps_)
    if (step.tween) step.tween->ClearStarted();
}

bool SequenceCore::Apply(double to, bool forward, bool runCallbacks) {
  // The sequence's own ease bends its whole timeline; each step keeps its own ease inside.
  const double d = LoopDuration();
  // The clamp holds eases that overshoot, such as OutBack, inside the timeline, and an empty
  // sequence avoids dividing by zero.
  const double time = d > 0.0 ? d * std::clamp(EaseValue(ease(), to / d), 0.0, 1.0) : 0.0;
  return ShowTime(time, forward, runCallbacks);
}

// Going to the end counts as forward and going to 0 as backward, so steps of no length at either
// edge end up passed or not passed to match.
void SequenceCore::Wrap(bool toEnd) { ShowTime(toEnd ? LoopDuration() : 0.0, toEnd, false); }

bool SequenceCore::ShowTime(double time, bool forward, bool runCallbacks) {
  // Steps already at `time` are left as they are, so after a stop for callbacks the same
  // call goes on with the first step not there yet.
  const std::size_t n = steps_.size();
  for (std::size_t k = 0; k < n; ++k) {
    // Due() is asked after each step, so callbacks that fell due can run before later steps move.
    if (!ShowStep(steps_[forward ? k : n - 1 - k], time, forward, runCallbacks) || Due())
      return false;
  }
  return true;
}

bool SequenceCore::ShowStep(Step& step, double time, bool forward, bool runCallbacks) {
  const double local = time - step.start;
  if (step.tween) {
    TweenCore& child = *step.tween;
    const double length = child.FullDuration();
    if (length > 0.0) {
      const double position = std::clamp(local, 0.0, length);
      // An unsettled child is moved even when its position already matches.
      if (position == child.Elapsed(true) && !child.Unsettled()) return true;
      return child.MoveAsChild(position, forward, runCallbacks);
    }
  }
  // A step of no length is passed at its time moving forward and left at it moving back,
  // so a pass in either direction crosses it exactly once.
  const bool passed = forward ? local >= 0.0 : local > 0.0;
  if (passed == step.passed) return true;
  if (step.tween) {
    // On a stop, `passed` keeps its old value, so the next call comes back to this child.
    if (!step.tween->MoveAsChild(0.0, passed, runCallbacks)) return false;
  } else if (runCallbacks) {
    // With runCallbacks off the callback is skipped, yet the step still counts as passed below.
    Queue(step.callback);
  }
  step.passed = passed;
  return true;
}

}  // namespace eng
