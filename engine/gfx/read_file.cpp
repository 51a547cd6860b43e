/*
 * Reads a regular file into memory in one go, returning failures to open or read it as an Error.
 */
#include "engine/gfx/read_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace eng {

Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    return Error{"cannot read " + path.string() + ": no such file"};
  }
  // Opening at the end makes tellg() give the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Error{"cannot open " + path.string()};
  const std::streamoff size = in.tellg();
  // A failed tellg() gives -1, which becomes an empty buffer.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) return Error{"cannot read " + path.string() + ": read error"};
  return bytes;
}

}  // namespace eng
