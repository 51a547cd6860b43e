// A lifetime token lets code that must not own an object (tweens, timed calls,
// routines) notice that the object is gone instead of touching freed memory.
#pragma once

#include <memory>

namespace eng {

using LifetimeToken = std::weak_ptr<const void>;

// Owned by the object whose life it tracks; tokens expire when it is destroyed.
class Lifetime {
 public:
  Lifetime() : alive_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifetimeToken Token() const { return alive_; }
  // Expires every token handed out so far, before the owner is actually freed.
  void End() { alive_.reset(); }

 private:
  std::shared_ptr<const char> alive_;
};

inline bool IsAlive(const LifetimeToken& token) { return !token.expired(); }

}  // namespace eng
