// The tween manager of a running engine: advanced in the frame loop's tween phase with the
// frame's game time, and the current manager while it lives. Make it after the engine and
// let it end before the engine does.
#pragma once

#include "engine/tween/tween_manager.h"

namespace eng {

class Engine;

class EngineTweens {
 public:
  explicit EngineTweens(Engine& engine);
  ~EngineTweens();
  EngineTweens(const EngineTweens&) = delete;
  EngineTweens& operator=(const EngineTweens&) = delete;

  TweenManager& manager() { return manager_; }

 private:
  Engine& engine_;
  TweenManager manager_;
  TweenManagerScope scope_;
  int hookId_;
};

}  // namespace eng
