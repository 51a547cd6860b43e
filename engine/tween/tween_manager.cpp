/*
 * Keeps the tweens alive through shared pointers and moves them on once per Update. Killing only
 * marks a tween; Compact later drops the dead ones and those now held by a sequence. It waits
 * until the walk is over, then also takes in the tweens made meanwhile, which gather in added_.
 * The current manager is a single program-wide pointer that TweenManagerScope swaps and restores.
 */
#include "engine/tween/tween_manager.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tween_core.h"

namespace eng {

TweenManager*& TweenManager::CurrentSlot() {
  static TweenManager* current = nullptr;
  return current;
}

TweenManager* TweenManager::Current() { return CurrentSlot(); }

TweenManager::~TweenManager() {
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (!tween) return;
  (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update(float deltaSeconds) {
  // A nested walk would advance tweens twice, and its Compact would change tweens_ under the outer
  // loop.
  if (updating_) {
    Log::Warning("[TweenManager] Ignored an update from inside a tween callback");
    return;
  }
  if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
    Log::Warning("[TweenManager] Ignored an invalid time step");
    // The walk still takes place, so a new tween without a delay fires its start callback even on
    // a refused step.
    deltaSeconds = 0.0f;
  }
  // Clears updating_ even when a callback throws; left set, it would make later updates be
  // refused.
  struct UpdatingFlag {
    bool& flag;
    explicit UpdatingFlag(bool& f) : flag(f) { flag = true; }
    ~UpdatingFlag() { flag = false; }
    UpdatingFlag(const UpdatingFlag&) = delete;
    UpdatingFlag& operator=(const UpdatingFlag&) = delete;
  };
  {
    UpdatingFlag updating(updating_);
    // Nothing is added to or removed from tweens_ while it is walked; a local reference
    // keeps each tween alive through its own callbacks.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      const std::shared_ptr<TweenCore> tween = tweens_[i];
      tween->Advance(static_cast<double>(deltaSeconds));
    }
  }
  Compact();
}

void TweenManager::Compact() {
  const auto gone = [](const std::shared_ptr<TweenCore>& t) { return t->IsDead() || t->IsNested(); };
  std::erase_if(tweens_, gone);
  for (auto& tween : added_)
    if (!gone(tween)) tweens_.push_back(std::move(tween));
  added_.clear();
}

int TweenManager::KillAll() {
  int killed = 0;
  for (auto* list : {&tweens_, &added_})
    for (const auto& tween : *list)
      if (!tween->IsDead() && !tween->IsNested()) {
        // Runs no callback, so neither list can grow while it is being walked.
        tween->Kill(false);
        ++killed;
      }
  if (!updating_) Compact();
  return killed;
}

int TweenManager::KillTarget(const LifetimeToken& target) {
  int killed = 0;
  for (auto* list : {&tweens_, &added_})
    for (const auto& tween : *list)
      if (!tween->IsNested() && !tween->IsDead() && tween->KillTargeting(target)) ++killed;
  if (!updating_) Compact();
  return killed;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& tween : *list)
      if (!tween->IsDead() && !tween->IsNested()) ++count;
  return count;
}

int TweenManager::PlayingCount() const {
  int count = 0;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& tween : *list)
      if (!tween->IsNested() && tween->IsPlaying() && !tween->IsComplete()) ++count;
  return count;
}

TweenManagerScope::TweenManagerScope(TweenManager& manager)
    : previous_(TweenManager::CurrentSlot()) {
  TweenManager::CurrentSlot() = &manager;
}

// Correct only when scopes end in the reverse order of their making; ending an outer one first
// would put back the wrong manager.
TweenManagerScope::~TweenManagerScope() { TweenManager::CurrentSlot() = previous_; }

}  // namespace eng
