/*
 * Moves a tween along its timeline and decides when its callbacks run. Advance turns the manager's
 * time step into a target position, while Rewind, Complete and Goto choose one themselves; all
 * four hand it to Travel, which alternates MoveTo and RunDue until the position is reached or a
 * callback takes over. MoveTo splits the way into loops, and SegmentTo passes each stretch to the
 * subclass's Apply. A tween inside a sequence enters through MoveAsChild instead, and its
 * callbacks wait in the due_ list of the outermost sequence, which fires them.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tween_time.h"

namespace eng {

double CheckedSeconds(double seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0) return seconds;
  Log::Warning(std::string("[Tween] Ignored an invalid ") + what + " (" + std::to_string(seconds) +
               "): using 0");
  return 0.0;
}

TweenCore::~TweenCore() = default;

void TweenCore::SetDelay(double seconds) {
  if (IsNested() || locked_) {
    Log::Warning("[Tween] A delay cannot change once a tween has started or is in a sequence");
    return;
  }
  delay_ = CheckedSeconds(seconds, "delay");
}

void TweenCore::SetLoops(int loops, LoopType type) {
  if (IsNested() || locked_) {
    Log::Warning("[Tween] Loops cannot change once a tween has started or is in a sequence");
    return;
  }
  if (loops < kInfiniteLoops) {
    Log::Warning("[Tween] Ignored the loop count " + std::to_string(loops) + ": playing once");
    loops = 1;
  }
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
}

void TweenCore::SetTarget(LifetimeToken target) {
  target_ = std::move(target);
  hasTarget_ = true;
}

void TweenCore::SetCallback(TweenEvent event, TweenCallback callback) {
  auto& slot = callbacks_[static_cast<std::size_t>(event)];
  slot = callback ? std::make_shared<const TweenCallback>(std::move(callback)) : nullptr;
}

// ---- controls

void TweenCore::Play() {
  if (!Controllable()) return;
  // Already where this direction of play ends: nothing to play.
  if (backwards_ ? AtStart() : AtEnd()) {
    playing_ = false;
    return;
  }
  if (!playing_) {
    playing_ = true;
    playPending_ = true;
  }
}

void TweenCore::Pause() {
  if (Controllable()) playing_ = false;
}

void TweenCore::PlayForward() {
  if (!Controllable()) return;
  backwards_ = false;
  Play();
}

void TweenCore::PlayBackwards() {
  if (!Controllable()) return;
  backwards_ = true;
  Play();
}

void TweenCore::Rewind(RewindOptions options) {
  if (!Controllable()) return;
  // Raised before anything moves: if this was called from a callback, the RunDue further up the
  // stack sees a new number, drops the rest of its list and leaves the tween where this call puts
  // it.
  const std::uint64_t generation = ++generation_;
  playing_ = false;
  backwards_ = false;
  delayElapsed_ = options.includeDelay ? 0.0 : delay_;
  const bool wasAtStart = AtStart();
  if (!Travel(0.0, false, options.runCallbacks, generation)) return;
  ClearStarted();
  if (options.runCallbacks && !wasAtStart) {
    Fire(TweenEvent::Rewind);
    RunDue(generation);
  }
}

void TweenCore::Restart(bool includeDelay) {
  if (!Controllable()) return;
  Rewind({.includeDelay = includeDelay, .runCallbacks = false});
  PlayForward();
}

void TweenCore::Complete() {
  if (!Controllable() || AtEnd()) return;
  if (loops_ == kInfiniteLoops && loopDuration_ > 0.0) return;  // endless: no end to go to
  const std::uint64_t generation = ++generation_;
  delayElapsed_ = delay_;
  if (!startFired_) {
    startFired_ = true;
    Fire(TweenEvent::Start);
    if (!RunDue(generation)) return;
  }
  if (!Travel(FullDuration(), true, true, generation)) return;
  FinishForward(generation);
}

void TweenCore::Goto(double position, bool andPlay) {
  if (!Controllable()) return;
  const std::uint64_t generation = ++generation_;
  delayElapsed_ = delay_;
  if (!std::isfinite(position) || position < 0.0) position = 0.0;
  // Only a tween of no length needs the direction given here: its Elapsed is 0, so Goto(0.5) puts
  // it at its end and Goto(0) at its start. Otherwise MoveTo works the direction out itself.
  if (!Travel(position, position > Elapsed(true), false, generation)) return;
  playing_ = false;
  if (andPlay) Play();
}

void TweenCore::Kill(bool complete) {
  if (!Controllable()) return;
  // Killed afterwards whatever Complete did, so an endless tween that Complete leaves alone, or
  // one restarted by its completion callback, dies too.
  if (complete) Complete();
  MarkKilled();
}

void TweenCore::MarkKilled() {
  killed_ = true;
  playing_ = false;
}

// ---- the clock

void TweenCore::Advance(double deltaSeconds) {
  if (!playing_ || !Controllable()) return;
  const std::uint64_t generation = generation_;
  if (!backwards_ && delayElapsed_ < delay_) {
    delayElapsed_ += deltaSeconds;
    if (delayElapsed_ < delay_) return;
    // Time left over from the delay is played in the same update: with a delay of 0.5, 0.4 of it
    // waited and a step of 0.25, the tween moves by 0.15.
    deltaSeconds = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  if (!startFired_) {
    startFired_ = true;
    Fire(TweenEvent::Start);
    // Pause does not count a generation, so a pause made by the callback is looked for separately.
    if (!RunDue(generation) || !playing_) return;
  }
  if (playPending_) {
    playPending_ = false;
    Fire(TweenEvent::Play);
    if (!RunDue(generation) || !playing_) return;
  }
  const bool forward = !backwards_;
  if (!Travel(Elapsed(true) + (forward ? deltaSeconds : -deltaSeconds), forward, true, generation))
    return;
  Fire(TweenEvent::Update);
  if (!RunDue(generation) || backwards_ == forward) return;  // a callback turned it round
  if (forward && AtEnd()) {
    FinishForward(generation);
  } else if (!forward && AtStart()) {
    playing_ = false;
    Fire(TweenEvent::Rewind);
    RunDue(generation);
  }
}

void TweenCore::FinishForward(std::uint64_t generation) {
  // Cleared before the callbacks run, so that playing_ found true afterwards means one of them set
  // the tween going again. PlayBackwards does this without a new generation.
  playing_ = false;
  Fire(TweenEvent::Complete);
  // The completion callback may have restarted or reversed it; then it lives on.
  if (RunDue(generation) && autoKill_ && AtEnd() && !playing_) MarkKilled();
}

bool TweenCore::Travel(double position, bool forward, bool runCallbacks, std::uint64_t generation) {
  for (;;) {
    // A stopped move is continued by the same call. With a step callback set and three loops of 1
    // second, going from 0 to 2.5 stops at 1 and at 2 to fire it, and the third call arrives.
    const bool arrived = MoveTo(position, forward, runCallbacks);
    if (!RunDue(generation)) return false;
    if (arrived) return true;
  }
}

bool TweenCore::RunDue(std::uint64_t generation) {
  // Taken out first: a callback that moves this tween again collects into a fresh list.
  const std::vector<DueCallback> due = std::exchange(due_, {});
  std::size_t next = 0;
  // The one place that asks whether a callback took over: killed it, or repositioned it
  // (every such control counts a new generation).
  while (!IsDead() && generation_ == generation) {
    // Tested inside the loop, after its condition, so that a takeover by the last callback is
    // noticed as well.
    if (next == due.size()) return true;
    const DueCallback& entry = due[next++];
    if (!entry.owner->IsDead()) (*entry.callback)();
  }
  return false;
}

// ---- moving along the timeline

bool TweenCore::MoveTo(double position, bool forward, bool runCallbacks) {
  if (IsDead()) return true;
  locked_ = true;
  const double d = loopDuration_;
  if (d <= 0.0) return MoveZeroLength(forward, runCallbacks);
  position = std::clamp(position, 0.0, FullDuration());
  const double current = Elapsed(true);
  // A stopped stretch already has its new position stored, so being there is not enough:
  // applyPending_ says it must still be shown in full.
  if (position == current && !applyPending_) return true;
  // Going on after a stop keeps the direction of the move that stopped.
  if (position != current) forward = position > current;
  const LoopPoint target = SplitPosition(position, d, loops_, forward);
  if (!runCallbacks && target.loop != loop_) JumpToLoop(target.loop, forward);

  while (loop_ != target.loop) {
    const double loopEnd = forward ? d : 0.0;
    // A loop already standing at its end, after a stop or an earlier move that landed there, is
    // simply left, which keeps StepComplete from firing twice.
    if (local_ != loopEnd || applyPending_) {
      if (!SegmentTo(loopEnd, forward, runCallbacks)) return false;
      if (runCallbacks) Fire(TweenEvent::StepComplete);
      if (Due()) return false;
    }
    loop_ += forward ? 1 : -1;
    local_ = forward ? 0.0 : d;
    if (loopType_ == LoopType::Restart) Wrap(!forward);
  }
  if (target.local == local_ && !applyPending_) return true;
  if (!SegmentTo(target.local, forward, runCallbacks)) return false;
  // A move ending exactly where the loop does finishes it now; the next move finds local_ already
  // there and does not report it again.
  const bool atBoundary = forward ? local_ >= d : local_ <= 0.0;
  if (runCallbacks && atBoundary) Fire(TweenEvent::StepComplete);
  return true;
}

bool TweenCore::MoveZeroLength(bool forward, bool runCallbacks) {
  // Both ends are the same moment, so only a change of side shows anything. However many loops are
  // set, one pass fires StepComplete once.
  if (zeroPassed_ == forward && !applyPending_) return true;
  zeroPassed_ = forward;
  applyPending_ = !Apply(0.0, forward, runCallbacks);
  if (applyPending_) return false;
  if (runCallbacks) Fire(TweenEvent::StepComplete);
  return true;
}

void TweenCore::JumpToLoop(std::int64_t loop, bool forward) {
  loop_ = loop;
  local_ = forward ? 0.0 : loopDuration_;
  applyPending_ = false;
  const bool mirrored = IsMirroredLoop(loopType_, loop_);
  // A loop's start shows its end when it plays mirrored, and the other way round.
  Wrap(forward ? mirrored : !mirrored);
}

bool TweenCore::SegmentTo(double to, bool forward, bool runCallbacks) {
  // The position moves first, so that a callback met on the way which rewinds or jumps
  // starts from where the tween now stands; a stretch that stopped is shown again at the
  // same position, where what was shown already stays as it is.
  if (applyPending_ && local_ == to) {
    forward = pendingForward_;
  } else {
    local_ = to;
  }
  const double d = loopDuration_;
  const bool mirrored = IsMirroredLoop(loopType_, loop_);
  pendingForward_ = forward;
  // A mirrored loop runs its content the other way: in a loop of 2 seconds, moving forward to 0.5
  // shows the content at 1.5, approached backwards.
  applyPending_ = !Apply(mirrored ? d - to : to, mirrored ? !forward : forward, runCallbacks);
  return !applyPending_;
}

bool TweenCore::MoveAsChild(double position, bool forward, bool runCallbacks) {
  if (IsDead()) return true;
  if (runCallbacks && forward && !startFired_) {
    startFired_ = true;
    Fire(TweenEvent::Start);
    if (Due()) return false;  // it runs before this tween reads its start value
  }
  // Read before the move, so that an end is reported only on arrival. After a stop inside Apply
  // both are false, and the call that finishes the move still reports it.
  const bool wasAtStart = AtStart();
  const bool wasAtEnd = AtEnd();
  if (!MoveTo(position, forward, runCallbacks)) return false;
  if (!runCallbacks) return true;
  Fire(TweenEvent::Update);
  if (forward && AtEnd() && !wasAtEnd)
    Fire(TweenEvent::Complete);
  else if (!forward && AtStart() && !wasAtStart)
    Fire(TweenEvent::Rewind);
  return true;
}

double TweenCore::JoinSequence(TweenCore& parent) {
  // A plain pointer that IsDead and Root follow, so a sequence going away must first call
  // ForgetParent on tweens that outlive it.
  parent_ = &parent;
  locked_ = true;
  if (loops_ == kInfiniteLoops) {
    Log::Warning("[Sequence] A tween with endless loops plays once inside a sequence");
    loops_ = 1;
  }
  const double delay = delay_;
  delay_ = 0.0;
  delayElapsed_ = 0.0;
  return delay;
}

void TweenCore::ForgetParent() {
  parent_ = nullptr;
  MarkKilled();
}

// ---- state

// A move that stopped part way is at neither end until it has shown all of its position.
bool TweenCore::AtStart() const {
  if (applyPending_) return false;
  if (loopDuration_ <= 0.0) return !zeroPassed_;
  return loop_ == 0 && local_ <= 0.0;
}

bool TweenCore::AtEnd() const {
  if (applyPending_) return false;
  if (loopDuration_ <= 0.0) return zeroPassed_;
  return loops_ != kInfiniteLoops && loop_ == loops_ - 1 && local_ >= loopDuration_;
}

bool TweenCore::IsDead() const {
  for (const TweenCore* t = this; t; t = t->parent_)
    if (t->killed_ || (t->hasTarget_ && t->target_.expired())) return true;
  return false;
}

bool TweenCore::IsPlaying() const { return !IsDead() && Root().playing_; }

const TweenCore& TweenCore::Root() const {
  const TweenCore* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

TweenCore& TweenCore::Root() {
  TweenCore* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void TweenCore::Fire(TweenEvent event) { Queue(callbacks_[static_cast<std::size_t>(event)]); }

void TweenCore::Queue(const std::shared_ptr<const TweenCallback>& callback) {
  // Shared, so that a callback may replace or drop itself while it runs.
  if (callback && !IsDead()) Root().due_.push_back({this, callback});
}

double TweenCore::FullDuration() const {
  // Comes before the endless case, so endless loops of no length last 0 and not infinity. Complete
  // relies on this to finish such a tween.
  if (loopDuration_ <= 0.0) return 0.0;
  if (loops_ == kInfiniteLoops) return std::numeric_limits<double>::infinity();
  return loopDuration_ * loops_;
}

double TweenCore::Elapsed(bool includeLoops) const {
  if (loopDuration_ <= 0.0) return 0.0;
  return includeLoops ? static_cast<double>(loop_) * loopDuration_ + local_ : local_;
}

double TweenCore::Duration(bool includeLoops) const {
  return includeLoops ? FullDuration() : loopDuration_;
}

std::int64_t TweenCore::CompletedLoops() const {
  if (loopDuration_ <= 0.0) return zeroPassed_ ? 1 : 0;
  // The last loop is never left, so its end adds the one missing: after three loops loop_ is 2 and
  // the result 3.
  return loop_ + (local_ >= loopDuration_ ? 1 : 0);
}

bool TweenCore::TargetIs(const LifetimeToken& target) const {
  // Two tokens match when neither orders before the other by owner, which works even after the
  // target is gone. hasTarget_ keeps a tween without a target from matching an empty token.
  return hasTarget_ && !target_.owner_before(target) && !target.owner_before(target_);
}

bool TweenCore::KillTargeting(const LifetimeToken& target) {
  if (!TargetIs(target) || killed_) return false;
  MarkKilled();
  return true;
}

}  // namespace eng
