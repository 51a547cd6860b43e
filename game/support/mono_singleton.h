// Base of the managers that live as components on scene objects. `Instance()` finds the
// one component of type T, or makes one on an object named after the type; once the
// application quits it answers null with an error line.
#pragma once

#include <atomic>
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
    std::lock_guard lock(syncobj);
    RegisterRunState();
    eng::Engine& engine = eng::Engine::Current();
    if (!instance) instance = engine.FindObjectOfType<T>();
    if (!instance) {
      const std::string name = eng::FullTypeName<T>();
      eng::GameObject* holder = engine.Find(name);
      if (!holder) holder = engine.ActiveScene().CreateObject(name);
      // The creation hook runs inside AddComponent and stores the same component.
      T* made = holder->AddComponent<T>();
      if (!instance) instance = made;
    }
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
