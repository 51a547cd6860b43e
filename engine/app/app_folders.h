// The folders of this run, set once by the launcher: where the game keeps what it
// remembers between runs.
#pragma once

#include <filesystem>

namespace eng {

class AppFolders {
 public:
  static const std::filesystem::path& Data() { return data(); }
  static void SetData(std::filesystem::path folder) { data() = std::move(folder); }

 private:
  static std::filesystem::path& data() {
    static std::filesystem::path folder;
    return folder;
  }
};

}  // namespace eng
