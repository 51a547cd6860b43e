// Owns every live tween and advances them once a frame, in the frame loop's tween phase.
//
// The engine runtime owns one manager and installs it as the current one (EngineTweens
// does both); Tweens:: calls make their tweens in the current manager. Callbacks run inside
// Update; they may make, kill or control tweens. A tween made during an update first moves
// at the next one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace eng {

class TweenCore;

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Advances every playing tween by `deltaSeconds` of game time.
  void Update(float deltaSeconds);
  // Kills every tween without completing it; returns how many were alive.
  int KillAll();
  // Kills the tweens whose target is `target` without completing them; tweens with that
  // target inside a sequence go quiet while the sequence plays on. Returns how many
  // top-level tweens died.
  int KillTarget(const LifetimeToken& target);
  // Live top-level tweens (a sequence counts once, whatever it holds).
  int ActiveCount() const;
  // Live top-level tweens that move on with time: neither paused nor at their end. A page
  // with none may sleep between frames.
  int PlayingCount() const;

  void Add(std::shared_ptr<TweenCore> tween);

  // The manager Tweens:: calls use, or nullptr when none is installed.
  static TweenManager* Current();

 private:
  friend class TweenManagerScope;
  static TweenManager*& CurrentSlot();
  void Compact();

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  std::vector<std::shared_ptr<TweenCore>> added_;  // made during an update
  bool updating_ = false;
};

// Makes a manager the current one while it lives, then restores the previous one.
class TweenManagerScope {
 public:
  explicit TweenManagerScope(TweenManager& manager);
  ~TweenManagerScope();
  TweenManagerScope(const TweenManagerScope&) = delete;
  TweenManagerScope& operator=(const TweenManagerScope&) = delete;

 private:
  TweenManager* previous_;
};

}  // namespace eng
