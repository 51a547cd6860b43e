// A node of the scene: a name, an active flag, a rectangle transform, components and
// children. A parent owns its children and a scene owns its roots; other code keeps
// plain pointers, and a lifetime token where it must notice destruction.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/rect_transform.h"

namespace eng {

class Scene;

class GameObject {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return *scene_; }
  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }
  LifetimeToken Lifetime() const { return lifetime_.Token(); }

  // Activity: the object's own flag, and whether it and all its ancestors are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const { return children_.at(index).get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: a root of its scene), as the last child.
  // The local values (anchors, position, size, scale) are kept; with keepWorldPosition the
  // screen position and the overall scale stay instead.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  std::size_t siblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;
  // A direct or deeper child with that name, in hierarchy order; inactive ones included.
  GameObject* FindChild(const std::string& name) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // This object and its descendants, in hierarchy order (depth first, children in order).
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&out](const GameObject& o) {
      for (const auto& c : o.components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Visits this object and its descendants in hierarchy order; inactive subtrees are
  // skipped unless asked for.
  template <class F>
  void VisitHierarchy(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    for (const auto& child : children_) child->VisitHierarchy(includeInactive, visit);
  }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  void NotifyActivated();
  void NotifyDeactivated();
  std::unique_ptr<GameObject> Detach();
  void AdoptChild(std::unique_ptr<GameObject> child);
  void MoveToScene(Scene& scene);

  std::string name_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  eng::Lifetime lifetime_;
};

}  // namespace eng
