// The running engine: scenes, the clock, input, timed calls, routines and the frame loop.
//
// Each frame runs, in this order: input events, Start and Update hooks, routines, timed
// calls, tweens (a frame hook), LateUpdate hooks, late systems such as audio (a frame
// hook), drawing (a frame hook), then the end of frame (destruction, scene loading).
//
// One engine is current at a time (the one most recently made that is still alive); game
// code reaches it through Engine::Current(). Tests make one per test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/input.h"
#include "engine/core/input_state.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene.h"
#include "engine/core/timed_calls.h"

namespace eng {

enum class FramePhase { Input, Tweens, Late, Draw, EndOfFrame };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Clock: game time in seconds since start, the last frame's step, frames run so far.
  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  // Screen size in pixels; a root object's parent rectangle.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size);
  // The screen's pixel density in dots per inch: how many of its pixels make a millimetre
  // under a finger. The run sets it from the display or the --dpi option.
  float ScreenDpi() const { return screenDpi_; }
  void SetScreenDpi(float dpi) { screenDpi_ = dpi; }

  // Scenes. The active scene receives new root objects; objects marked to survive scene
  // loads live in a scene of their own.
  Scene& ActiveScene();
  // A new, empty scene that is live at once and becomes the active one.
  Scene& CreateScene(const std::string& name);
  void RegisterScene(const std::string& name, SceneFactory factory);
  bool HasScene(const std::string& name) const { return factories_.count(name) > 0; }
  // Builds the registered scene completely and activates it now.
  void LoadScene(const std::string& name);
  // Builds the scene one step a frame; activation waits for allowSceneActivation.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  void DontDestroyOnLoad(GameObject& object);
  // Live scenes, the surviving objects' scene first.
  std::vector<Scene*> LiveScenes() const;

  // Queries over live scenes, in hierarchy order.
  template <class T>
  T* FindObjectOfType() const {
    for (Scene* s : LiveScenes()) {
      T* found = nullptr;
      s->Visit(false, [&](const GameObject& o) {
        if (!found) found = o.GetComponent<T>();
      });
      if (found) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : LiveScenes())
      for (const auto& root : s->roots()) {
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
      }
    return out;
  }
  // The first active object with that name.
  GameObject* Find(const std::string& name) const;

  // Destroys the object and its children at the end of the frame.
  void Destroy(GameObject* object);
  void DestroyImmediate(GameObject* object);

  // Timed calls and routines.
  TimedCallId Invoke(float delaySeconds, std::function<void()> call);
  TimedCallId Invoke(float delaySeconds, std::function<void()> call, LifetimeToken owner);
  TimedCalls& timedCalls() { return timedCalls_; }
  RoutineRunner& routines() { return routines_; }
  // The game time the next timed call or time-waiting routine is due (infinity when none).
  double NextTimedWork() const { return std::min(timedCalls_.EarliestDue(), routines_.EarliestResume()); }
  // Whether a scene is being built in the background: that needs every frame.
  bool IsLoadingScene() const { return !loads_.empty(); }

  // Input: events queued by the platform, handled at the start of the next frame.
  void Post(InputEvent event) { pending_.push_back(event); }
  const InputState& input() const { return input_; }
  using PointerListener = std::function<void(const PointerEvent&)>;
  int AddPointerListener(PointerListener listener);
  void RemovePointerListener(int id);
  using WheelListener = std::function<void(const WheelEvent&)>;
  int AddWheelListener(WheelListener listener);
  void RemoveWheelListener(int id);

  // Frame hooks: systems above the core (tweens, audio, drawing) plug in here.
  using FrameHook = std::function<void(float deltaSeconds)>;
  int AddFrameHook(FramePhase phase, FrameHook hook);
  void RemoveFrameHook(int id);

  // Runs one frame of `deltaSeconds` game time.
  void Frame(float deltaSeconds);
  bool quitRequested() const { return quitRequested_; }
  // Announces the quit to every component (once, after the application pause if the run was
  // not paused already) and ends the loop after this frame.
  // A non-zero exit code tells the launcher that the run failed (a content error).
  void Quit(int exitCode = 0);
  int exitCode() const { return exitCode_; }
  bool paused() const { return paused_; }

  // Static state that belongs to one run of the game (singletons' instances, for
  // example) registers a reset that runs when the engine ends, so the next run (the
  // next test) starts clean.
  static void AddRunStateReset(void (*reset)());

 private:
  static std::vector<void (*)()>& RunStateResets();
  friend class GameObject;
  friend class Component;

  void Register(Component* c) { components_.push_back(c); }
  void Unregister(Component* c);
  void HandleInput();
  void Broadcast(const std::function<void(Component&)>& call);
  void RunUpdates();
  void RunLateUpdates();
  void RunHooks(FramePhase phase, float dt);
  void EndOfFrame();
  void DestroyNow(GameObject* object);
  // Every root's parent rectangle (the screen) changed.
  static void NoteScreenChange();
  void ActivateScene(std::unique_ptr<Scene> scene);
  void AdvanceLoad();
  static void CallDestroyHooks(GameObject& object);

  double time_ = 0.0;
  float deltaTime_ = 0.0f;
  std::int64_t frameCount_ = 0;
  Vec2 screenSize_{540.0f, 960.0f};
  float screenDpi_ = 160.0f;
  bool quitRequested_ = false;
  bool quitAnnounced_ = false;
  int exitCode_ = 0;
  bool paused_ = false;

  std::unique_ptr<Scene> persistent_;  // objects that survive scene loads
  std::vector<std::unique_ptr<Scene>> scenes_;  // live scenes; the last is the active one
  std::map<std::string, SceneFactory> factories_;
  struct AsyncLoad {
    std::shared_ptr<SceneLoad> state;
    std::unique_ptr<Scene> scene;
    SceneSteps steps;
    std::size_t next = 0;
  };
  std::vector<AsyncLoad> loads_;

  std::vector<Component*> components_;  // every attached component, nulls compacted per frame
  std::vector<GameObject*> doomed_;
  TimedCalls timedCalls_;
  RoutineRunner routines_;
  InputState input_;
  std::vector<InputEvent> pending_;
  std::vector<std::pair<int, PointerListener>> pointerListeners_;
  std::vector<std::pair<int, WheelListener>> wheelListeners_;
  struct Hook {
    int id;
    FramePhase phase;
    FrameHook hook;
  };
  std::vector<Hook> hooks_;
  int nextListenerId_ = 1;
  Engine* previous_ = nullptr;
};

}  // namespace eng
