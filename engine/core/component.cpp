/*
 * Passes a component's queries on to its owner and its routines to the current engine, and keeps
 * OnEnable and OnDisable paired.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_changes.h"

namespace eng {

RectTransform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
LifetimeToken Component::Lifetime() const { return owner_->Lifetime(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_->activeInHierarchy() && owner_->scene().isLive();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  SceneChanges::Note();
  enabled_ = enabled;
  // In a scene that is not live or on an inactive object only the flag changes; no hook runs here.
  if (!owner_->scene().isLive() || !owner_->activeInHierarchy()) return;
  if (enabled && !enableNotified_) {
    // Set before the hook, so a SetEnabled(false) made inside OnEnable still gets its OnDisable.
    enableNotified_ = true;
    OnEnable();
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    StopAllRoutines();
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { Engine::Current().routines().Stop(id); }

void Component::StopAllRoutines() {
  // Does nothing without an engine, since Current() requires one.
  if (Engine::HasCurrent()) Engine::Current().routines().StopAll(this);
}

}  // namespace eng
