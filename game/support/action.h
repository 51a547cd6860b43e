// A multicast callback: listeners added with += all run, in the order they were added;
// assigning replaces every listener.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Action {
 public:
  using Listener = std::function<void(Args...)>;

  Action() = default;
  Action(Listener listener) { *this = std::move(listener); }  // NOLINT: reads as assignment
  Action& operator=(Listener listener) {
    listeners_.clear();
    if (listener) listeners_.push_back(std::move(listener));
    return *this;
  }
  Action& operator+=(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
    return *this;
  }
  explicit operator bool() const { return !listeners_.empty(); }

  void operator()(Args... args) const {
    auto listeners = listeners_;  // a listener may change the list
    for (auto& l : listeners) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};
