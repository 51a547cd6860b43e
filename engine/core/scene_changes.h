// A running count of changes to what the widget layer builds its frame from: the object
// tree, which objects and components are switched on, placements, and the widget settings
// that layout, grouping and clipping read. The widget layer compares counts to tell
// whether the frame it prepared last still holds, instead of laying everything out again
// for every pointer event.
#pragma once

#include <atomic>
#include <cstdint>

namespace eng {

class SceneChanges {
 public:
  static std::uint64_t Count() { return count_.load(std::memory_order_relaxed); }
  static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
};

// Sets a field and notes a change, only when the value differs.
template <class T>
bool ChangeField(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  SceneChanges::Note();
  return true;
}

}  // namespace eng
