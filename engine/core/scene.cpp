/*
 * Adds root objects, which the scene owns, and notes each addition as a scene change.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_changes.h"

namespace eng {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name) {
  SceneChanges::Note();
  roots_.push_back(std::make_unique<GameObject>(std::move(name), *this));
  return roots_.back().get();
}

}  // namespace eng
