/*
 * Carries each call on a tween or sequence handle to the core behind it. The core is locked anew
 * for every call, and the shared pointer keeps it alive until that call returns. When the core is
 * gone, commands do nothing and queries answer false or 0. Sequence calls lock the sequence first
 * and then the tween to add, and leave the timing rules to SequenceCore.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_core.h"

namespace eng {

void TweenRef::PlayForward() const {
  if (auto core = Lock()) core->PlayForward();
}
void TweenRef::PlayBackwards() const {
  if (auto core = Lock()) core->PlayBackwards();
}
void TweenRef::Rewind(RewindOptions options) const {
  if (auto core = Lock()) core->Rewind(options);
}
void TweenRef::Restart(bool includeDelay) const {
  if (auto core = Lock()) core->Restart(includeDelay);
}
void TweenRef::Complete() const {
  if (auto core = Lock()) core->Complete();
}
void TweenRef::Goto(float seconds, bool andPlay) const {
  if (auto core = Lock()) core->Goto(static_cast<double>(seconds), andPlay);
}
void TweenRef::Kill(bool complete) const {
  if (auto core = Lock()) core->Kill(complete);
}

bool TweenRef::IsActive() const {
  auto core = Lock();
  // A core can be dead and yet still exist while something holds it, so both are checked.
  return core && !core->IsDead();
}
bool TweenRef::IsPlaying() const {
  auto core = Lock();
  return core && core->IsPlaying();
}
bool TweenRef::IsComplete() const {
  auto core = Lock();
  return core && core->IsComplete();
}
bool TweenRef::IsBackwards() const {
  auto core = Lock();
  return core && !core->IsDead() && core->IsBackwards();
}
float TweenRef::Elapsed(bool includeLoops) const {
  auto core = Lock();
  // A dead core reads as 0, the same as a tween at its start; IsActive() tells the two apart.
  return core && !core->IsDead() ? static_cast<float>(core->Elapsed(includeLoops)) : 0.0f;
}
float TweenRef::Duration(bool includeLoops) const {
  auto core = Lock();
  return core && !core->IsDead() ? static_cast<float>(core->Duration(includeLoops)) : 0.0f;
}
int TweenRef::Loops() const {
  auto core = Lock();
  return core && !core->IsDead() ? core->Loops() : 0;
}
int TweenRef::CompletedLoops() const {
  auto core = Lock();
  return core && !core->IsDead() ? static_cast<int>(core->CompletedLoops()) : 0;
}

void TweenRef::ConfigureEase(Ease ease) const {
  if (auto core = Lock()) core->SetEase(ease);
}
void TweenRef::ConfigureDelay(float seconds) const {
  if (auto core = Lock()) core->SetDelay(static_cast<double>(seconds));
}
void TweenRef::ConfigureLoops(int loops, LoopType type) const {
  if (auto core = Lock()) core->SetLoops(loops, type);
}
void TweenRef::ConfigureAutoKill(bool autoKill) const {
  if (auto core = Lock()) core->SetAutoKill(autoKill);
}
void TweenRef::ConfigureTarget(LifetimeToken target) const {
  if (auto core = Lock()) core->SetTarget(std::move(target));
}
void TweenRef::ConfigureCallback(TweenEvent event, TweenCallback callback) const {
  if (auto core = Lock()) core->SetCallback(event, std::move(callback));
}
void TweenRef::DoPlay() const {
  if (auto core = Lock()) core->Play();
}
void TweenRef::DoPause() const {
  if (auto core = Lock()) core->Pause();
}

// ---- sequences

Sequence::Sequence(const std::weak_ptr<SequenceCore>& core)
    : FluentTween(std::weak_ptr<TweenCore>(core)) {}

// The cast is unchecked, so a handle made from any other kind of core would break every call
// below. A null pointer stays null.
std::shared_ptr<SequenceCore> Sequence::LockSequence() const {
  // Only sequence cores are ever given to a Sequence handle.
  return std::static_pointer_cast<SequenceCore>(Lock());
}

namespace {

// Catches only tweens whose core is gone. One that still exists but is dead, started or already in
// a sequence is turned away by SequenceCore::Insert().
std::shared_ptr<TweenCore> StepOf(const std::shared_ptr<TweenCore>& step) {
  if (!step) Log::Warning("[Sequence] Ignored a tween that no longer exists");
  return step;
}

}  // namespace

Sequence Sequence::Append(const TweenRef& tween) const {
  // The sequence is locked first, so when it is gone the call ends without a warning about the
  // tween.
  if (auto s = LockSequence())
    if (auto step = StepOf(tween.Lock())) s->Append(step);
  // The handle comes back even when nothing was added, so a chain of calls goes on past a refused
  // step.
  return *this;
}

// After appending a tween of 2 seconds to an empty sequence and then a second tween, a joined
// third starts at 2 together with the second, if neither has a delay.
Sequence Sequence::Join(const TweenRef& tween) const {
  if (auto s = LockSequence())
    if (auto step = StepOf(tween.Lock())) s->Join(step);
  return *this;
}

Sequence Sequence::Insert(float time, const TweenRef& tween) const {
  // Time counts from the start of the sequence, and the tween may overlap steps already there.
  if (auto s = LockSequence())
    if (auto step = StepOf(tween.Lock())) s->Insert(static_cast<double>(time), step);
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
  // An empty callback is refused with a warning by the core, as is any change once the sequence
  // has started.
  if (auto s = LockSequence()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float time, TweenCallback callback) const {
  if (auto s = LockSequence()) s->InsertCallback(static_cast<double>(time), std::move(callback));
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // Only lengthens the sequence: the next appended step starts after the gap, while a joined one
  // still starts with the last tween placed.
  if (auto s = LockSequence()) s->AppendInterval(static_cast<double>(seconds));
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  // Shifts the steps placed so far, callbacks included: with 0.5, a step at 1 moves to 1.5. Steps
  // inserted later at a given time are not shifted.
  if (auto s = LockSequence()) s->PrependInterval(static_cast<double>(seconds));
  return *this;
}

}  // namespace eng
