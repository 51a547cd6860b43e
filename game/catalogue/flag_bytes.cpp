/*
 * Converts completion flags to and from Base64 and combines two copies of them, one byte per
 * stage. MergeCompletionFlags yields only 0 and 1, while ByteArrayOrCalculation keeps whatever
 * bits it is given. FirstDamagedFlag and MergeLosesNothing let a caller decide whether a copy may
 * be merged or written over.
 */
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
  // Sized to the longer input and zero-filled, so both loops stay in range: {1, 0} with {0, 0, 0}
  // gives {1, 0, 0}.
  std::vector<std::uint8_t> result(std::max(a.size(), b.size()), 0);
  for (std::size_t i = 0; i < a.size(); ++i) result[i] |= a[i];
  for (std::size_t i = 0; i < b.size(); ++i) result[i] |= b[i];
  return result;
}

std::vector<std::uint8_t> MergeCompletionFlags(const std::vector<std::uint8_t>& local,
                                               const std::vector<std::uint8_t>& other) {
  std::vector<std::uint8_t> merged(std::max(local.size(), other.size()), 0);
  for (std::size_t i = 0; i < merged.size(); ++i) {
    // The length tests come first because either array may end before `merged` does.
    const bool completed = (i < local.size() && local[i] == 1) || (i < other.size() && other[i] == 1);
    merged[i] = completed ? 1 : 0;
  }
  return merged;
}

std::optional<std::size_t> FirstDamagedFlag(const std::vector<std::uint8_t>& flags) {
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] > 1) return i;
  return std::nullopt;
}

// Cloud bytes of 0 or 1 are passed over, as MergeCompletionFlags carries each 1 across. For cloud
// {0, 2}, merged {1, 0} gives false and merged {1, 1} gives true.
bool MergeLosesNothing(const std::vector<std::uint8_t>& cloud, const std::vector<std::uint8_t>& merged) {
  for (std::size_t i = 0; i < cloud.size(); ++i)
    if (cloud[i] > 1 && (i >= merged.size() || merged[i] != 1)) return false;
  return true;
}

}  // namespace Utility
