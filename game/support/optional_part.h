// A part a component works without (a page without the one-hand layout, a panel in a scene
// without a board). Unset means "none here", and a reader asks before using it; the parts a
// component needs stay plain pointers that its `Initialize` asserts.
#pragma once

#include <cassert>

template <class T>
class OptionalPart {
 public:
  OptionalPart() = default;
  // Set in the scene like any other part.
  OptionalPart(T* part) : part_(part) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return part_ != nullptr; }
  T* get() const { return part_; }
  T* operator->() const {
    assert(part_ && "an optional part is used only once it is known to be there");
    return part_;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const OptionalPart& a, const T* b) { return a.part_ == b; }

 private:
  T* part_ = nullptr;
};
