// Files the player dropped on the window, waiting for the game to take them. The platform
// layer (and the automation script's `drop`) puts them here; the game takes them once a
// frame.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace eng {

class FileDrops {
 public:
  static FileDrops& Shared();

  void Push(std::filesystem::path file) { waiting_.push_back(std::move(file)); }
  // Every file dropped since the last call, in the order dropped.
  std::vector<std::filesystem::path> Take() { return std::exchange(waiting_, {}); }

 private:
  std::vector<std::filesystem::path> waiting_;
};

}  // namespace eng
