#include "game/catalogue/flag_bytes.h"

#include <algorithm>

#include "engine/platform/base64.h"
#include "engine/app/app_folders.h"

namespace Utility {

std::string ByteToString(const std::vector<std::uint8_t>& bytes) { return eng::Base64Encode(bytes); }

eng::Result<std::vector<std::uint8_t>> StringToByte(std::string_view str) {
  return eng::Base64Decode(str);
}

std::filesystem::path ApplicationPath() { return eng::AppFolders::Data(); }

std::optional<std::vector<std::uint8_t>> ByteArrayOrCalculation(
    const std::optional<std::vector<std::uint8_t>>& temp,
    const std::optional<std::vector<std::uint8_t>>& temp2) {
  if (!temp && !temp2) return std::nullopt;
  static const std::vector<std::uint8_t> kEmpty;
  const auto& a = temp ? *temp : kEmpty;
  const auto& b = temp2 ? *temp2 : kEmpty;
  std::vector<std::uint8_t> result(std::max(a.size(), b.size()), 0);
  for (std::size_t i = 0; i < a.size(); ++i) result[i] |= a[i];
  for (std::size_t i = 0; i < b.size(); ++i) result[i] |= b[i];
  return result;
}

}  // namespace Utility
