// Base of the managers that are plain objects. The instance is made on first access
// through the type's non-public constructor; a type that anyone could construct is
// refused when it is compiled. A derived type declares `friend class Singleton<T>;`.
#pragma once

#include <memory>
#include <mutex>
#include <type_traits>

#include "engine/core/engine.h"

template <class T>
class Singleton {
 public:
  static T* Instance() {
    std::lock_guard lock(syncobj);
    if (!instance) CreateInstance();
    return instance.get();
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static void CreateInstance() {
    static_assert(!std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T> &&
                      !std::is_move_constructible_v<T>,
                  "the type has at least one accesible ctor making it impossible to enforce "
                  "singleton behaviour");
    std::lock_guard lock(syncobj);  // re-entrant
    if (instance) return;
    instance.reset(new T());
    eng::Engine::AddRunStateReset(&ResetRunState);
  }
  static void ResetRunState() {
    std::lock_guard lock(syncobj);
    instance.reset();
  }

  struct Deleter {
    void operator()(T* p) const { delete p; }
  };
  static inline std::unique_ptr<T, Deleter> instance;
  static inline std::recursive_mutex syncobj;
};
