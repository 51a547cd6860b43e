// The values pages and popups pass to each other: an array of anything, or none. By
// convention a popup's result array starts with a result string (popup_results.h).
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Values = std::vector<std::any>;
using MaybeValues = std::optional<Values>;

// The first element when it is a string, else the empty string.
inline std::string ResultString(const MaybeValues& values) {
  if (!values || values->empty()) return {};
  if (const auto* s = std::any_cast<std::string>(&values->front())) return *s;
  if (const auto* c = std::any_cast<const char*>(&values->front())) return *c;
  return {};
}

inline MaybeValues Result(std::string_view result) { return Values{std::any(std::string(result))}; }
