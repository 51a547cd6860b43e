// Numbers read from text typed by people (launch options, scripts): the whole text must be
// the number, in the classic locale whatever the machine's, and finite.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace eng {

std::optional<double> ParseReal(std::string_view text);

template <std::integral Whole>
std::optional<Whole> ParseWhole(std::string_view text) {
  Whole value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace eng
