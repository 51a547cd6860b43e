// Base of the managers that live as components on scene objects. The scene's builder (or
// a test's fixture) makes each manager once; `Instance()` finds that one component of
// type T, and a manager that was never made is a wiring fault: an assert in debug and
// sanitizer builds, an error line and null otherwise. `Find()` is for callers that work
// without the manager (a game without sound plays silent). Once the application quits,
// both answer null, `Instance()` with an error line.
#pragma once

#include <atomic>
#include <cassert>
#include <mutex>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

template <class T>
class MonoSingleton : public eng::Component {
 public:
  static T* Instance() {
    if (AppIsClosing()) {
      eng::Log::Error("[Singleton<" + eng::FullTypeName<T>() +
                      ">] : already destroyed on application quit");
      return nullptr;
    }
    T* found = Find();
    if (!found) {
      eng::Log::Error("[Singleton<" + eng::FullTypeName<T>() + ">] : no such manager in the scene");
      assert(!"the scene's builder makes every manager before it is used");
    }
    return found;
  }

  // The manager, or null when the scene has none or the application is quitting.
  static T* Find() {
    if (AppIsClosing()) return nullptr;
    std::lock_guard lock(syncobj);
    RegisterRunState();
    if (!instance) instance = eng::Engine::Current().FindObjectOfType<T>();
    return instance;
  }

  static bool AppIsClosing() { return appIsClosing.load(); }

 protected:
  MonoSingleton() = default;

  // Creation hook; a manager that overrides it calls this first.
  void Awake() override {
    std::lock_guard lock(syncobj);
    RegisterRunState();
    T* self = gameObject().template GetComponent<T>();
    if (instance && instance != self) {
      eng::Log::Warning("[SingletonComponent] Instance already set for type " +
                        eng::FullTypeName<T>());
      return;
    }
    instance = self;
    eng::Engine::Current().DontDestroyOnLoad(gameObject());
  }

  // Quit hook; a manager that overrides it calls this too.
  void OnApplicationQuit() override { appIsClosing.store(true); }

  void OnDestroy() override {
    std::lock_guard lock(syncobj);
    if (instance == gameObject().template GetComponent<T>()) instance = nullptr;
  }

  static inline T* instance = nullptr;

 private:
  // Instance and quit flag belong to one run of the engine; the next run starts clean.
  static void RegisterRunState() { eng::Engine::AddRunStateReset(&ResetRunState); }
  static void ResetRunState() {
    instance = nullptr;
    appIsClosing.store(false);
  }

  static inline std::recursive_mutex syncobj;
  static inline std::atomic<bool> appIsClosing{false};
};
