#include "engine/core/parse_number.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace eng {

// A stream rather than from_chars: the browser build's standard library has no
// floating-point from_chars yet.
std::optional<double> ParseReal(std::string_view text) {
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> std::noskipws >> value;
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace eng
