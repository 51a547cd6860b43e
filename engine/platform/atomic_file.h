// Whole-file reads and crash-safe whole-file writes for the files the game keeps in its
// data folder (preferences, saved progress).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace eng {

class AtomicFile {
 public:
  // Replaces the file with `content` so that after a crash or power loss the file holds
  // either the old content or the new one, never a mix: a temporary file in the same
  // folder is written and synced, renamed over the target, and the folder is synced.
  // On failure the old file is untouched and no temporary file is left behind.
  static Status Write(const std::filesystem::path& path, std::string_view content);

  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

  // The whole content of a regular file. Anything else (a folder, a FIFO, a device) is
  // refused without reading, so a FIFO in place of a file cannot hang the caller; so is a
  // file of more than `maxBytes`, far larger than any the caller ever writes.
  static Result<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = kNoLimit);

  // Removes the temporaries that writes of `path` left behind when the process was killed
  // before its rename; gives how many were removed. Call it before the first write.
  static int RemoveStaleTemporaries(const std::filesystem::path& path);
  // The same for every file of `folder` whose name ends in `extension` (".sav"): for a
  // folder whose files are not known by name. Gives the names of the files whose
  // temporaries were removed.
  static std::vector<std::string> RemoveStaleTemporariesIn(const std::filesystem::path& folder,
                                                           std::string_view extension);

  // Renames a damaged file to the first free name "<file>.damaged", "<file>.damaged-2", ...
  // so that the next write does not destroy it; gives the new name.
  static Result<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

}  // namespace eng
