/*
 * Ties a tween manager to a frame hook that captures this, so the destructor removes the hook
 * before the manager is emptied and destroyed.
 */
#include "engine/tween/engine_tweens.h"

#include "engine/core/engine.h"

namespace eng {

EngineTweens::EngineTweens(Engine& engine)
    : engine_(engine),
      scope_(manager_),
      hookId_(engine.AddFrameHook(FramePhase::Tweens,
                                  [this](float deltaSeconds) { manager_.Update(deltaSeconds); })) {}

EngineTweens::~EngineTweens() {
  engine_.RemoveFrameHook(hookId_);
  manager_.KillAll();
}

}  // namespace eng
