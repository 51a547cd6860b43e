// A template object ("prefab"): a factory that builds an object tree under a parent and
// wires its own fields, returning the object or the component of interest. Pools and
// pages make their clones by calling it.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/game_object.h"

namespace eng {

template <class T = GameObject>
class Prefab {
 public:
  using Factory = std::function<T*(GameObject& parent)>;

  Prefab() = default;
  explicit Prefab(Factory factory) : factory_(std::move(factory)) {}

  explicit operator bool() const { return static_cast<bool>(factory_); }
  T* Instantiate(GameObject& parent) const { return factory_(parent); }

 private:
  Factory factory_;
};

// The scene object of whatever a prefab returns.
inline GameObject& ObjectOf(GameObject& object) { return object; }
inline GameObject& ObjectOf(Component& component) { return component.gameObject(); }

}  // namespace eng
