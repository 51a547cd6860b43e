// A list of callbacks raised together, like a button's click listeners. Listeners may add
// or remove listeners while the list is being raised; the change applies to the next raise.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class EventList {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot)
      if (listener) listener(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace eng
