/*
 * Checks a name and adds the extension, refusing a bad name rather than repairing it, so two
 * different accepted names give different results.
 */
#include "engine/services/saved_game_file_name.h"

namespace eng {
namespace {

// Tests plain ASCII ranges, so the locale has no say and the bytes of accented UTF-8 letters are
// refused.
bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::optional<std::string> SavedGameFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxSavedGameNameLength) return std::nullopt;
  if (!IsLetterOrDigit(name.front()) && name.front() != '_') return std::nullopt;
  for (char c : name)
    if (!IsLetterOrDigit(c) && c != '_' && c != '-' && c != '.') return std::nullopt;
  if (name.find("..") != std::string_view::npos) return std::nullopt;
  return std::string(name) + std::string(kSavedGameExtension);
}

}  // namespace eng
