/*
 * Runs the game: owns the live scenes and drives each frame from input through updates, timed work
 * and drawing hooks to cleanup. Destroy only queues objects and LoadSceneAsync only queues a load;
 * EndOfFrame carries both out once the frame's hooks are done. Components sit in one flat list
 * that the update passes and Broadcast walk by index, so game code may add or remove components in
 * the middle of a pass. The scene of surviving objects is kept apart from the others, so
 * activating a new scene leaves it alone.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_changes.h"

namespace eng {
namespace {
// Engines nest like a stack: each one remembers the engine it replaced and puts it back when it
// ends, so they must end in the reverse order of their making.
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")), previous_(g_current) {
  persistent_->live_ = true;
  g_current = this;
  NoteScreenChange();
}

void Engine::SetScreenSize(Vec2 size) {
  if (size == screenSize_) return;
  screenSize_ = size;
  NoteScreenChange();
}

void Engine::NoteScreenChange() {
  RectTransform::ScreenChanged();
  SceneChanges::Note();
}

Engine::~Engine() {
  // Objects are destroyed with their hooks while this engine is still current.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    for (auto& root : (*it)->roots_) CallDestroyHooks(*root);
  // Surviving objects get their hooks after those of the ordinary scenes, whose OnDestroy can
  // therefore still reach them.
  for (auto& root : persistent_->roots_) CallDestroyHooks(*root);
  loads_.clear();
  scenes_.clear();
  persistent_.reset();
  // The resets run once every scene is freed, but before the previous engine becomes current
  // again.
  for (auto& reset : RunStateResets()) reset();
  g_current = previous_;
  NoteScreenChange();
}

std::vector<void (*)()>& Engine::RunStateResets() {
  // Never destroyed: an engine kept in a static (a benchmark's) ends after the other
  // statics, and its end still reads the list.
  static auto* resets = new std::vector<void (*)()>;
  return *resets;
}

// The list outlives each engine, so a reset added again by a later run is ignored and runs once
// per engine end.
void Engine::AddRunStateReset(void (*reset)()) {
  auto& resets = RunStateResets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

Engine& Engine::Current() {
  // The assert is gone in builds with NDEBUG; code that may run without an engine has to ask
  // HasCurrent first.
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

Scene& Engine::ActiveScene() {
  // Asking for the active scene can create one, so this is not a pure query.
  if (scenes_.empty()) return CreateScene("Untitled");
  return *scenes_.back();
}

Scene& Engine::CreateScene(const std::string& name) {
  SceneChanges::Note();
  scenes_.push_back(std::make_unique<Scene>(name));
  scenes_.back()->live_ = true;
  return *scenes_.back();
}

void Engine::RegisterScene(const std::string& name, SceneFactory factory) {
  factories_[name] = std::move(factory);
}

void Engine::LoadScene(const std::string& name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added");
    return;
  }
  // The steps fill a scene that is not live yet, while the old scenes still stand; its objects
  // wake only in ActivateScene.
  auto scene = std::make_unique<Scene>(name);
  for (auto& step : it->second()) step(*scene);
  ActivateScene(std::move(scene));
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
  auto state = std::make_shared<SceneLoad>();
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added");
    // The caller gets a state rather than null, but it is not queued, so AdvanceLoad never moves
    // it on.
    return state;
  }
  loads_.push_back({state, std::make_unique<Scene>(name), it->second(), 0});
  return state;
}

// Called once a frame, and works on the oldest load only. Building fills the first nine tenths of
// the progress: with four steps it reads 0.225, 0.45, 0.675 and 0.9. Activation comes on a later
// call, here the fifth at the earliest.
void Engine::AdvanceLoad() {
  if (loads_.empty()) return;
  AsyncLoad& load = loads_.front();
  if (load.next < load.steps.size()) {
    load.steps[load.next++](*load.scene);
    load.state->progress_ = 0.9f * static_cast<float>(load.next) /
                            static_cast<float>(std::max<std::size_t>(load.steps.size(), 1));
    return;
  }
  load.state->progress_ = 0.9f;
  // A load held back here also holds back those queued behind it.
  if (!load.state->allowSceneActivation) return;
  // The entry leaves the list before activation, because a hook that starts another load would
  // grow loads_ and leave the `load` reference dangling.
  auto state = load.state;
  auto scene = std::move(load.scene);
  loads_.erase(loads_.begin());
  ActivateScene(std::move(scene));
  state->progress_ = 1.0f;
  // Set after ActivateScene returns, so a finished load means the new roots have already been
  // notified.
  state->done_ = true;
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
  // The old scenes go; objects marked to survive live on in their own scene.
  auto old = std::move(scenes_);
  // scenes_ is empty while the old objects' hooks run, so a hook that searches by name finds
  // surviving objects but not those of the old scenes.
  scenes_.clear();
  for (auto& s : old)
    for (auto& root : s->roots_) CallDestroyHooks(*root);
  old.clear();

  SceneChanges::Note();
  // The scene is live and active before its first root wakes, so Awake can already find its
  // objects.
  scene->live_ = true;
  scenes_.push_back(std::move(scene));
  // A root may move to the surviving objects' scene while it wakes up: walk a copy.
  std::vector<GameObject*> roots;
  for (auto& root : scenes_.back()->roots_) roots.push_back(root.get());
  for (GameObject* root : roots)
    if (root->activeInHierarchy()) root->NotifyActivated();
}

// Survival applies to whole trees: the topmost ancestor moves, and everything under it comes
// along.
void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  if (&root->scene() == persistent_.get()) return;
  // Read before the move, since afterwards the root's scene is the persistent one. A root taken
  // from a scene still being built has not been woken and is notified below; one from a live scene
  // must not be notified twice.
  const bool wasLive = root->scene().isLive();
  SceneChanges::Note();
  std::unique_ptr<GameObject> owned = root->Detach();
  root->MoveToScene(*persistent_);
  persistent_->roots_.push_back(std::move(owned));
  if (!wasLive && root->activeInHierarchy()) root->NotifyActivated();
}

std::vector<Scene*> Engine::LiveScenes() const {
  std::vector<Scene*> out{persistent_.get()};
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

GameObject* Engine::Find(const std::string& name) const {
  for (Scene* s : LiveScenes()) {
    GameObject* found = nullptr;
    // The visitor can't end the walk, so the `!found` test keeps the first match from being
    // overwritten by later ones.
    s->Visit(false, [&](const GameObject& o) {
      if (!found && o.name() == name) found = const_cast<GameObject*>(&o);
    });
    if (found) return found;
  }
  return nullptr;
}

// The object stays whole and usable until the end of the frame; the pending flag keeps a second
// request from listing it twice.
void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  doomed_.push_back(object);
}

void Engine::DestroyImmediate(GameObject* object) {
  if (!object) return;
  std::erase(doomed_, object);
  DestroyNow(object);
}

// Runs the hooks without freeing anything, parents before children. A component that never awoke
// gets no OnDestroy, and the object's lifetime ends only after the hooks of its whole subtree.
void Engine::CallDestroyHooks(GameObject& object) {
  if (object.scene().isLive() && object.activeInHierarchy()) object.NotifyDeactivated();
  for (auto& c : object.components_)
    if (c->awoken_) c->OnDestroy();
  for (auto& child : object.children_) CallDestroyHooks(*child);
  object.lifetime_.End();
}

void Engine::DestroyNow(GameObject* object) {
  // Pending destructions inside this subtree are covered by this one.
  std::erase_if(doomed_, [object](GameObject* o) { return o == object || o->IsChildOf(*object); });
  // The hooks run while the object still hangs in the hierarchy, so they can reach its parent.
  CallDestroyHooks(*object);
  object->Detach();  // the returned owner frees the subtree here
}

TimedCallId Engine::Invoke(float delaySeconds, std::function<void()> call) {
  return timedCalls_.After(time_, delaySeconds, std::move(call));
}

TimedCallId Engine::Invoke(float delaySeconds, std::function<void()> call, LifetimeToken owner) {
  return timedCalls_.After(time_, delaySeconds, std::move(call), std::move(owner), true);
}

// Pointer listeners, wheel listeners and frame hooks draw ids from one counter, so an id given to
// the wrong remove method matches nothing.
int Engine::AddPointerListener(PointerListener listener) {
  const int id = nextListenerId_++;
  pointerListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::RemovePointerListener(int id) {
  std::erase_if(pointerListeners_, [id](const auto& p) { return p.first == id; });
}

int Engine::AddWheelListener(WheelListener listener) {
  const int id = nextListenerId_++;
  wheelListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::RemoveWheelListener(int id) {
  std::erase_if(wheelListeners_, [id](const auto& p) { return p.first == id; });
}

int Engine::AddFrameHook(FramePhase phase, FrameHook hook) {
  const int id = nextListenerId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveFrameHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

// The slot is nulled, not erased: erasing would shift later components down under a running index
// walk, which would then skip one. EndOfFrame compacts the list.
void Engine::Unregister(Component* c) { std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr)); }

void Engine::Broadcast(const std::function<void(Component&)>& call) {
  // The count is fixed up front, so components added by a call are left out. Disabled and inactive
  // components are called too, but not those of a scene still being built.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->owner_->scene().isLive()) call(*c);
  }
}

void Engine::Quit(int exitCode) {
  quitRequested_ = true;
  // A later plain Quit doesn't clear a failure: after Quit(3), Quit() leaves the code at 3.
  if (exitCode != 0) exitCode_ = exitCode;
  if (quitAnnounced_) return;
  // Set before the broadcasts, so a component that calls Quit from its own hook returns above
  // instead of announcing again.
  quitAnnounced_ = true;
  // Whatever ends the run (the window closed, a signal, a script's end), the game first gets
  // the pause a phone gives before it stops an app, where it stores what is unsaved.
  if (!paused_) {
    paused_ = true;
    Broadcast([](Component& c) { c.OnApplicationPause(true); });
  }
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

void Engine::HandleInput() {
  input_.BeginFrame();
  // Events posted by a listener land in the emptied queue and wait for the next frame.
  auto events = std::move(pending_);
  pending_.clear();
  for (const auto& event : events) {
    if (auto* p = std::get_if<PointerEvent>(&event)) {
      // The input state changes first, so listeners that read it see this event applied.
      input_.Apply(*p);
      auto listeners = pointerListeners_;  // a listener may add or remove listeners
      for (auto& [id, listener] : listeners) listener(*p);
    } else if (auto* k = std::get_if<KeyEvent>(&event)) {
      input_.Apply(*k);
    } else if (auto* w = std::get_if<WheelEvent>(&event)) {
      auto listeners = wheelListeners_;
      for (auto& [id, listener] : listeners) listener(*w);
    } else if (auto* a = std::get_if<AppEvent>(&event)) {
      switch (*a) {
        case AppEvent::Pause:
          if (paused_) break;
          paused_ = true;
          Broadcast([](Component& c) { c.OnApplicationPause(true); });
          break;
        case AppEvent::Resume:
          if (!paused_) break;
          paused_ = false;
          Broadcast([](Component& c) { c.OnApplicationPause(false); });
          break;
        case AppEvent::Quit:
          Quit();
          break;
      }
    }
  }
}

// Two passes, so every Start due this frame runs before the first Update. Components added
// meanwhile lie beyond `count` and wait for the next frame.
void Engine::RunUpdates() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

void Engine::RunLateUpdates() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // The started_ test keeps out components attached during this frame, which the fresh count
    // includes but whose Start has not run.
    if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
}

void Engine::RunHooks(FramePhase phase, float dt) {
  // Walks a copy taken per phase: a hook removed by an earlier one still runs in this phase, and
  // one added for a later phase runs in the same frame.
  auto hooks = hooks_;
  for (auto& h : hooks)
    if (h.phase == phase) h.hook(dt);
}

// Takes the front until the list is empty, so objects that an OnDestroy dooms go in the same
// frame. Loading comes last, when no queued object can belong to a scene that activation frees.
void Engine::EndOfFrame() {
  while (!doomed_.empty()) DestroyNow(doomed_.front());
  std::erase(components_, nullptr);
  AdvanceLoad();
}

void Engine::Frame(float deltaSeconds) {
  // The clock moves before anything runs, so all work in a frame sees the same time.
  ++frameCount_;
  deltaTime_ = deltaSeconds;
  time_ += static_cast<double>(deltaSeconds);

  HandleInput();
  RunHooks(FramePhase::Input, deltaSeconds);
  RunUpdates();
  routines_.Tick(time_, frameCount_);
  timedCalls_.Tick(time_);
  RunHooks(FramePhase::Tweens, deltaSeconds);
  RunLateUpdates();
  RunHooks(FramePhase::Late, deltaSeconds);
  RunHooks(FramePhase::Draw, deltaSeconds);
  RunHooks(FramePhase::EndOfFrame, deltaSeconds);
  EndOfFrame();
}

double Time::time() { return Engine::Current().Time(); }
float Time::deltaTime() { return Engine::Current().DeltaTime(); }
std::int64_t Time::frameCount() { return Engine::Current().FrameCount(); }

void RunFrames(Engine& engine, int frames, float step) {
  for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.Frame(step);
}

void RunSeconds(Engine& engine, float seconds, float step) {
  // Rounds up to whole frames: 0.25 s at 0.1 s steps is 2.5, so 3 frames. The small deduction
  // keeps a quotient such as 10.00001 from costing an eleventh frame. `step` must be above zero.
  RunFrames(engine, static_cast<int>(std::ceil(seconds / step - 1e-4f)), step);
}

}  // namespace eng
