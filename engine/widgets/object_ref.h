// A non-owning reference to a game object that reads as null once the object is gone.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace eng {

class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(GameObject* object)
      : object_(object), token_(object ? object->Lifetime() : LifetimeToken{}) {}

  GameObject* get() const { return object_ && IsAlive(token_) ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& other) const { return get() == other.get(); }

 private:
  GameObject* object_ = nullptr;
  LifetimeToken token_;
};

}  // namespace eng
