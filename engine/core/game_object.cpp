/*
 * Keeps the object tree, its cached activity flags and the component hooks that follow from them.
 * An object is active in the hierarchy when its own flag and its parent's cached flag are both
 * set; a root counts as having an active parent. SetActive and SetParent first refresh that cache
 * through the whole subtree and only then, in a live scene, walk it to send the hooks. Ownership
 * sits in the parent's child list or the scene's root list, and Detach carries it between them
 * during a move.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_changes.h"

namespace eng {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
  SceneChanges::Note();
  // Tokens expire first, so code run while the children and components are torn down already sees
  // this object as gone.
  lifetime_.End();
  children_.clear();
  // Components are unregistered while their pointers are still valid, before the list frees them.
  if (Engine::HasCurrent())
    for (auto& c : components_) Engine::Current().Unregister(c.get());
  components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  SceneChanges::Note();
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  if (Engine::HasCurrent()) Engine::Current().Register(c);
  if (scene_->isLive() && activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    // Tested again after Awake, which may have disabled the component or deactivated this object.
    if (c->enabled_ && !c->enableNotified_ && activeInHierarchy_) {
      // Set before the call, so that a nested activation from inside OnEnable does not send it
      // twice.
      c->enableNotified_ = true;
      c->OnEnable();
    }
  }
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  SceneChanges::Note();
  activeSelf_ = active;
  const bool was = activeInHierarchy_;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (!scene_->isLive()) return;
  // Only a change of the cached flag sends hooks: switching on a child of an inactive parent sends
  // none.
  if (!was && activeInHierarchy_) NotifyActivated();
  if (was && !activeInHierarchy_) NotifyDeactivated();
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::NotifyActivated() {
  // Indexes, not iterators: a hook may add components or children.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (c->enabled_ && !c->enableNotified_ && activeInHierarchy_) {
      c->enableNotified_ = true;
      c->OnEnable();
    }
  }
  for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
    if (children_[i]->activeInHierarchy_) children_[i]->NotifyActivated();
}

void GameObject::NotifyDeactivated() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Only components that were told OnEnable get OnDisable, so walking into subtrees that were
    // already inactive does nothing there.
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      c->StopAllRoutines();
      c->OnDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDeactivated();
}

GameObject* GameObject::CreateChild(std::string name) {
  SceneChanges::Note();
  auto child = std::make_unique<GameObject>(std::move(name), *scene_);
  GameObject* raw = child.get();
  raw->parent_ = this;
  // A new child's own flag is on, so its cached flag equals the parent's.
  raw->activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(std::move(child));
  return raw;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  SceneChanges::Note();
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& p) { return p.get() == this; });
  // Ownership is moved out before the erase; erasing the slot while it still owned the object
  // would destroy it.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::MoveToScene(Scene& scene) {
  scene_ = &scene;
  for (auto& child : children_) child->MoveToScene(scene);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  // Moving under itself or a descendant would make a cycle that no root owns.
  if (newParent == this || (newParent && newParent->IsChildOf(*this))) return;
  // Read before Detach, because these values depend on the old parent.
  const Vec2 worldPos = transform_.position();
  const Vec2 worldScale = transform_.lossyScale();
  const bool was = activeInHierarchy_;
  const bool wasLive = scene_->isLive();

  std::unique_ptr<GameObject> self = Detach();
  if (newParent) {
    if (newParent->scene_ != scene_) MoveToScene(*newParent->scene_);
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  transform_.Invalidate();

  if (keepWorldPosition) {
    const Vec2 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec2{1, 1};
    // A parent scale of zero cannot be divided out, so the local scale then stays. Otherwise a
    // world scale of 2 under a parent scale of 4 gives a local scale of 0.5.
    if (parentScale.x != 0 && parentScale.y != 0) {
      const Vec3 s = transform_.localScale();
      transform_.SetLocalScale({worldScale.x / parentScale.x, worldScale.y / parentScale.y, s.z});
    }
    transform_.SetPosition(worldPos);
  }

  const bool live = scene_->isLive();
  if (live && (!was || !wasLive) && activeInHierarchy_) NotifyActivated();
  if (wasLive && was && !activeInHierarchy_) NotifyDeactivated();
}

std::size_t GameObject::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const std::size_t from = siblingIndex();
  index = std::min(index, siblings.size() - 1);
  if (index == from) return;
  SceneChanges::Note();
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts positions after the removal: moving A in A B C D to 2 leaves B C D, then
  // gives B C A D.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(siblings.size() - 1);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child.
    if (GameObject* deeper = child->FindChild(name)) return deeper;
  }
  return nullptr;
}

}  // namespace eng
