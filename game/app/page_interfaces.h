// Marks for components inside a page: a one-time set-up before first use, and a reset
// each time the page is shown with rewinding.
#pragma once

namespace Ubo {

class IInitializeble {
 public:
  virtual ~IInitializeble() = default;
  virtual void Initialize() = 0;
};

class IRewindable {
 public:
  virtual ~IRewindable() = default;
  virtual void Rewind() = 0;
};

}  // namespace Ubo
