// Pools of scene objects cloned from one template, so that boards can be rebuilt for
// every stage without making and destroying objects. A clone is either waiting in the
// pool (inactive, under the holder) or handed out (active, most recent first).
#pragma once

#include <algorithm>
#include <list>
#include <vector>

#include "engine/core/prefab.h"

template <class T>
class BasicObjPool {
 public:
  BasicObjPool(eng::Prefab<T> template_, int poolSize, int incresaseAmount,
               eng::RectTransform* holder)
      : _template(std::move(template_)),
        _holder(holder),
        // A pop on an empty pool takes a clone it has just made, so it grows by one at least.
        _increaseAmount(std::max(1, incresaseAmount)) {
    CreateObj(poolSize);
  }

  T* Pop() {
    if (_waitObjs.empty()) CreateObj(_increaseAmount);
    T* item = _waitObjs.back();
    _waitObjs.pop_back();
    _useObjs.push_front(item);
    eng::ObjectOf(*item).SetActive(true);
    return item;
  }

  template <class C>
  C* Pop() {
    return eng::ObjectOf(*Pop()).template GetComponent<C>();
  }

  void Push(T* item) {
    eng::GameObject& object = eng::ObjectOf(*item);
    object.SetParent(&_holder->gameObject());
    object.SetActive(false);
    auto it = std::find(_useObjs.begin(), _useObjs.end(), item);
    if (it != _useObjs.end()) _useObjs.erase(it);
    _waitObjs.push_back(item);
  }

  void CollectionAll() {
    while (!_useObjs.empty()) Push(_useObjs.front());
  }

 protected:
  const std::list<T*>& InUse() const { return _useObjs; }

 private:
  void CreateObj(int createCount) {
    for (int i = 0; i < createCount; ++i) {
      T* clone = _template.Instantiate(_holder->gameObject());
      eng::ObjectOf(*clone).SetActive(false);
      _waitObjs.push_back(clone);
    }
  }

  eng::Prefab<T> _template;
  eng::RectTransform* _holder;
  int _increaseAmount;
  std::vector<T*> _waitObjs;  // a stack: the last pushed is popped first
  std::list<T*> _useObjs;
};

// A pool of plain scene objects.
class ObjPool : public BasicObjPool<eng::GameObject> {
 public:
  using BasicObjPool::BasicObjPool;
};

// A pool typed by a component: the pool holds the components, the clones are their objects.
template <class T>
class MonoObjPool : public BasicObjPool<T> {
 public:
  using BasicObjPool<T>::BasicObjPool;
  const std::list<T*>& UseObjs() const { return this->InUse(); }
};
