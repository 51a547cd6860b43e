// The folder where the game keeps what it remembers between runs (preferences, saved
// progress): a per-user folder chosen by SDL, or the one given on the command line.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace eng {

class DataFolder {
 public:
  // `given` when it is not empty (`--data-dir`), otherwise SDL's preference path for
  // the organization and application names. The folder is created when missing.
  static Result<std::filesystem::path> Resolve(const std::filesystem::path& given,
                                               const std::string& organization,
                                               const std::string& application);
};

}  // namespace eng
