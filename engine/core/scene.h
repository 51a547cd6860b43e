// A scene: a named set of root objects. Hooks run only for objects of a live scene: a
// scene being built in the background stays quiet until it is activated.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLive() const { return live_; }
  GameObject* CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Every object in hierarchy order; inactive subtrees only when asked for.
  template <class F>
  void Visit(bool includeInactive, F&& visit) const;

 private:
  friend class Engine;
  friend class GameObject;

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool live_ = false;
};

// A scene is built in steps so that a loading screen can keep drawing between them.
using SceneSteps = std::vector<std::function<void(Scene&)>>;
using SceneFactory = std::function<SceneSteps()>;

// The state of a background scene load, polled once a frame by whoever started it.
class SceneLoad {
 public:
  // 0 to 0.9 while building, held at 0.9 until activation is allowed, 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class Engine;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace eng

#include "engine/core/game_object.h"

namespace eng {
template <class F>
void Scene::Visit(bool includeInactive, F&& visit) const {
  for (const auto& root : roots_) root->VisitHierarchy(includeInactive, visit);
}
}  // namespace eng
