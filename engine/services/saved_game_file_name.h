// Saved-game names become file names inside the cloud folder. Only plain names are
// taken, so no name can reach outside the folder or clash with temporary files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

inline constexpr std::size_t kMaxSavedGameNameLength = 100;
inline constexpr std::string_view kSavedGameExtension = ".sav";

// "save_data" -> "save_data.sav". None for a name that is empty, longer than
// kMaxSavedGameNameLength, starts with anything but a letter, digit or '_', holds
// anything but letters, digits, '_', '-' and '.', or holds "..".
std::optional<std::string> SavedGameFileName(std::string_view name);

}  // namespace eng
