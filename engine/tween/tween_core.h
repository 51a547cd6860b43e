// Internal to the tween library: the state and the time logic shared by value tweens and
// sequences. Game code holds the handles of tween.h instead.
//
// A tween is a position on its own timeline (loops of one duration, end to end). Every
// change of position, whether by playing, playing backwards, rewinding or jumping, goes
// through MoveTo, which walks loop by loop and lets the subclass show each stretch.
//
// Callbacks never run in the middle of a move. A move collects the callbacks it meets in
// the top-level tween's list and stops at the first moment that has any, with the state
// at that moment complete; the control that started the move then fires them in order
// and, unless one of them killed the tween or repositioned it, moves on from there. So a
// callback always sees a consistent tween, and may kill, restart, rewind or complete it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"

namespace eng {

class SequenceCore;

// `seconds` if it is a usable length of time, else 0 with a warning naming `what`.
double CheckedSeconds(double seconds, const char* what);

class TweenCore {
 public:
  TweenCore() = default;
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Configuration. Delay and loops are fixed once the tween has started or joined a
  // sequence.
  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(double seconds);
  void SetLoops(int loops, LoopType type);
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void SetTarget(LifetimeToken target);
  void SetCallback(TweenEvent event, TweenCallback callback);

  // Controls. They do nothing on a dead tween or on one inside a sequence.
  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Rewind(RewindOptions options);
  void Restart(bool includeDelay);
  void Complete();
  void Goto(double position, bool andPlay);
  void Kill(bool complete);

  // One step of the manager's clock, for top-level tweens.
  void Advance(double deltaSeconds);

  // Killed, or the target of this tween or of a sequence holding it is gone.
  bool IsDead() const;
  bool IsNested() const { return parent_ != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const { return !IsDead() && AtEnd(); }
  bool IsBackwards() const { return backwards_; }
  double Elapsed(bool includeLoops) const;
  double Duration(bool includeLoops) const;  // infinity for endless loops
  int Loops() const { return loops_; }
  std::int64_t CompletedLoops() const;
  bool TargetIs(const LifetimeToken& target) const;
  // Kills this tween when its target is `target`, and silences the tweens inside it that
  // have it. True when this tween itself was killed.
  virtual bool KillTargeting(const LifetimeToken& target);

 protected:
  friend class SequenceCore;

  // Shows this loop's state at the time `to` (within one loop and already mirrored for
  // yoyo loops), reached moving in the direction `forward`. False when it stopped at a
  // callback that fell due before everything was shown; the same call again goes on.
  virtual bool Apply(double to, bool forward, bool runCallbacks) = 0;
  // A sequence entering a new restart loop puts its contents back to the loop's start
  // (or, playing backwards, to its end) without callbacks.
  virtual void Wrap(bool /*toEnd*/) {}
  virtual void ClearStarted() { startFired_ = false; }

  double LoopDuration() const { return loopDuration_; }
  void SetLoopDuration(double seconds) { loopDuration_ = seconds; }
  double FullDuration() const;
  Ease ease() const { return ease_; }
  bool IsLocked() const { return locked_; }
  // Queues the callback of `event` (or `callback`) on the top-level tween's list.
  void Fire(TweenEvent event);
  void Queue(const std::shared_ptr<const TweenCallback>& callback);
  // Whether the move under way has met callbacks and must stop to let them run.
  bool Due() const { return !Root().due_.empty(); }
  // A move that stopped part way through showing its position (see Apply).
  bool Unsettled() const { return applyPending_; }

  // What a sequence does with the tweens it holds.
  bool CanJoinSequence() const { return !IsDead() && !IsNested() && !locked_; }
  // Becomes part of `parent`; returns the delay, which the sequence turns into position.
  double JoinSequence(TweenCore& parent);
  void ForgetParent();
  // False when it stopped at callbacks that fell due; the same call again goes on.
  bool MoveAsChild(double position, bool forward, bool runCallbacks);

 private:
  struct DueCallback {
    const TweenCore* owner;  // fired only if it is still alive then
    std::shared_ptr<const TweenCallback> callback;
  };

  // Moves the position on the whole timeline to `position` (`forward` only matters for a
  // tween of no length, whose two ends are the same moment). False when it stopped at
  // callbacks that fell due on the way; the same call again goes on from there.
  bool MoveTo(double position, bool forward, bool runCallbacks);
  bool MoveZeroLength(bool forward, bool runCallbacks);
  // For a top-level tween: MoveTo, stopping to fire the callbacks met on the way. False
  // when one of them took over (a kill, or a control that moved the tween elsewhere).
  bool Travel(double position, bool forward, bool runCallbacks, std::uint64_t generation);
  // Fires the queued callbacks in order; false when one of them took over.
  bool RunDue(std::uint64_t generation);
  // Jumps straight to the loop `loop` (entered at its start moving forward, at its end
  // moving backward); for moves without callbacks, where the loops between show nothing.
  void JumpToLoop(std::int64_t loop, bool forward);
  // Moves within the current loop to `to` (or finishes showing a stretch that stopped).
  bool SegmentTo(double to, bool forward, bool runCallbacks);
  bool AtStart() const;
  bool AtEnd() const;
  bool Controllable() const { return !IsDead() && !IsNested(); }
  void FinishForward(std::uint64_t generation);
  void MarkKilled();
  const TweenCore& Root() const;
  TweenCore& Root();

  Ease ease_ = kDefaultEase;
  double delay_ = 0.0;
  double delayElapsed_ = 0.0;
  double loopDuration_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool autoKill_ = true;
  LifetimeToken target_;
  bool hasTarget_ = false;  // an empty token also reads as expired, so "no target" is kept apart
  std::array<std::shared_ptr<const TweenCallback>, kTweenEventCount> callbacks_;

  std::int64_t loop_ = 0;
  double local_ = 0.0;
  bool zeroPassed_ = false;  // a tween of no length: whether it sits at its end
  bool playing_ = true;
  bool backwards_ = false;
  bool playPending_ = true;  // the play callback is due at the next update
  bool startFired_ = false;
  bool locked_ = false;  // has moved or joined a sequence
  bool killed_ = false;
  bool applyPending_ = false;  // Apply stopped at callbacks before showing everything
  bool pendingForward_ = true;  // the direction of that Apply
  std::uint64_t generation_ = 0;  // counts the controls that reposition a top-level tween
  TweenCore* parent_ = nullptr;  // the sequence holding this tween
  std::vector<DueCallback> due_;  // a top-level tween's callbacks met by the move under way
};

}  // namespace eng
