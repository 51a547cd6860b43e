#include "engine/gfx/read_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (error) *error = "cannot read " + path.string() + ": no such file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "cannot read " + path.string() + ": read error";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace eng
