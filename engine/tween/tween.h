// Handles to tweens and sequences (made by tweens.h). A handle is cheap to copy and safe to
// keep after its tween is gone: controls on a dead tween do nothing and queries answer as
// for an inactive tween.
//
// A new tween plays at once; the Set and On calls chained onto its creation configure it
// before it first moves (at the manager's next update). Unless set otherwise a tween eases
// out-quadratic (kDefaultEase), plays once, and is killed when it completes. A sequence's
// own ease bends its whole timeline and is linear unless set, so its parts keep theirs.
//
// Callbacks:
//   OnStart         the first update after its delay; again after Rewind or Restart
//   OnPlay          the first update after each change from paused to playing
//   OnUpdate        every update that moved it
//   OnStepComplete  each loop finished, in either direction
//   OnComplete      forward play reached the end
//   OnRewind        backward play reached the start (or a Rewind that runs callbacks)
// A tween with a target (SetTarget) dies when the target's lifetime ends: it never calls
// its setter or callbacks again. Tweens inside a sequence are driven by the sequence: their
// controls do nothing.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"

namespace eng {

class TweenCore;
class SequenceCore;
class Sequence;

class TweenRef {
 public:
  TweenRef() = default;

  void PlayForward() const;
  // From the current point back towards the start.
  void PlayBackwards() const;
  // To time 0 (and before the delay unless told otherwise), paused, facing forward.
  void Rewind(RewindOptions options = {}) const;
  void Restart(bool includeDelay = true) const;
  // To the end, running the callbacks passed on the way and the completion.
  void Complete() const;
  // Jumps to `seconds` on the whole timeline without callbacks; pauses unless `andPlay`.
  void Goto(float seconds, bool andPlay = false) const;
  void Kill(bool complete = false) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  // Seconds played, delay not counted; with all loops or within the current one.
  float Elapsed(bool includeLoops = true) const;
  // Infinity for endless loops.
  float Duration(bool includeLoops = true) const;
  int Loops() const;
  int CompletedLoops() const;

 protected:
  explicit TweenRef(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }

  void ConfigureEase(Ease ease) const;
  void ConfigureDelay(float seconds) const;
  void ConfigureLoops(int loops, LoopType type) const;
  void ConfigureAutoKill(bool autoKill) const;
  void ConfigureTarget(LifetimeToken target) const;
  void ConfigureCallback(TweenEvent event, TweenCallback callback) const;
  void DoPlay() const;
  void DoPause() const;

 private:
  friend class Sequence;
  std::weak_ptr<TweenCore> core_;
};

// The chainable part, shared by Tween and Sequence so that each chain keeps its own type.
template <class Self>
class FluentTween : public TweenRef {
 public:
  Self SetEase(Ease ease) const { ConfigureEase(ease); return Me(); }
  // Seconds before the first play; not waited for again by backward play.
  Self SetDelay(float seconds) const { ConfigureDelay(seconds); return Me(); }
  // kInfiniteLoops for endless; 0 counts as 1.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
    ConfigureLoops(loops, type);
    return Me();
  }
  // Off: the tween stays after completing, so that it can be rewound or played backwards.
  Self SetAutoKill(bool autoKill) const { ConfigureAutoKill(autoKill); return Me(); }
  Self SetTarget(LifetimeToken target) const { ConfigureTarget(std::move(target)); return Me(); }

  Self OnStart(TweenCallback c) const { return On(TweenEvent::Start, std::move(c)); }
  Self OnPlay(TweenCallback c) const { return On(TweenEvent::Play, std::move(c)); }
  Self OnUpdate(TweenCallback c) const { return On(TweenEvent::Update, std::move(c)); }
  Self OnStepComplete(TweenCallback c) const { return On(TweenEvent::StepComplete, std::move(c)); }
  Self OnComplete(TweenCallback c) const { return On(TweenEvent::Complete, std::move(c)); }
  Self OnRewind(TweenCallback c) const { return On(TweenEvent::Rewind, std::move(c)); }

  // Resumes in the current direction; nothing when already at that direction's end.
  Self Play() const { DoPlay(); return Me(); }
  Self Pause() const { DoPause(); return Me(); }

 protected:
  FluentTween() = default;
  explicit FluentTween(std::weak_ptr<TweenCore> core) : TweenRef(std::move(core)) {}
  explicit FluentTween(const TweenRef& other) : TweenRef(other) {}

 private:
  Self Me() const { return static_cast<const Self&>(*this); }
  Self On(TweenEvent event, TweenCallback c) const {
    ConfigureCallback(event, std::move(c));
    return Me();
  }
};

class Tween final : public FluentTween<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : FluentTween(std::move(core)) {}
  // Any handle, a sequence's included, can be kept as a Tween.
  Tween(const TweenRef& other) : FluentTween(other) {}  // NOLINT(google-explicit-constructor)
};

// Steps are placed on the sequence's timeline while it has not started. A tween or
// sequence added to it must not have started either; it then belongs to the sequence, its
// delay becomes part of its start time, and endless loops play once. A callback step fires
// once each time the sequence's time passes it, forwards or backwards; a step at time 0
// fires as forward play leaves the start and as backward play reaches it.
class Sequence final : public FluentTween<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const std::weak_ptr<SequenceCore>& core);

  Sequence Append(const TweenRef& tween) const;
  // Starts together with the step appended, joined or inserted last.
  Sequence Join(const TweenRef& tween) const;
  Sequence Insert(float time, const TweenRef& tween) const;
  Sequence AppendCallback(TweenCallback callback) const;
  Sequence InsertCallback(float time, TweenCallback callback) const;
  Sequence AppendInterval(float seconds) const;
  // Moves everything placed so far later by `seconds`.
  Sequence PrependInterval(float seconds) const;

 private:
  std::shared_ptr<SequenceCore> LockSequence() const;
};

}  // namespace eng
