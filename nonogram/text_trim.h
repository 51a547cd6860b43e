// Whitespace handling shared by the puzzle readers.
#pragma once

#include <cctype>
#include <string_view>

namespace nonogram {

inline bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The text without the whitespace at either end.
inline std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace nonogram
