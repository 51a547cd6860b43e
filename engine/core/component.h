// Base of every behaviour attached to a game object. The engine calls the hooks:
//   Awake        once, when the object is first active in the hierarchy (at once if it is)
//   OnEnable     each time the component becomes enabled and active
//   Start        once, before its first Update
//   Update, LateUpdate   every frame while enabled and active
//   OnDisable    each time it stops being enabled and active
//   OnApplicationPause(paused), OnApplicationQuit   platform notices, to every component
//   OnDestroy    when its object is destroyed
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/routine_id.h"

namespace eng {

class GameObject;
class RectTransform;
class Routine;  // engine/core/routine.h, included by the components that run routines

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  RectTransform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  LifetimeToken Lifetime() const;

  // Routines owned by this component stop when it is disabled or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  // Bits a layer above keeps about what kind of component this is, worked out once per
  // component instead of once per frame (the widget layer's KindsOf); 0 until then.
  std::uint32_t kindBits() const { return kindBits_; }
  void SetKindBits(std::uint32_t bits) const { kindBits_ = bits; }

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable yet
  mutable std::uint32_t kindBits_ = 0;
};

}  // namespace eng
