#include "engine/gfx/read_file.h"

#include <fstream>
#include <algorithm>
#include <system_error>

namespace eng {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (error) *error = "cannot read " + path.string() + ": no such file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    if (error) *error = "cannot open " + path.string();
    return std::nullopt;
  }
  const std::streamoff size = in.tellg();
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) {
    if (error) *error = "cannot read " + path.string() + ": read error";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace eng
