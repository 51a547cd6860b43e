// Read-only access to the resource folder the game ships with (chapter files, pictures,
// sounds, texts), by paths relative to that folder. A path never reaches outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace eng {

struct TextResource {
  std::string name;  // the file name without its extension
  std::string text;
};

class Resources {
 public:
  Resources() = default;
  explicit Resources(std::filesystem::path root);

  // The engine-wide resource folder; the launcher assigns it at start-up.
  static Resources& Shared();

  // Paths use '/' between folders ('\' is read as '/'). A path may leave out the
  // file's extension when exactly one file in its folder has that name.
  // Absolute paths and ".." are refused.
  Result<std::string> ReadText(std::string_view path) const;
  Result<std::vector<std::uint8_t>> ReadBytes(std::string_view path) const;
  bool Exists(std::string_view path) const;
  // The file's full path on disk.
  Result<std::filesystem::path> Resolve(std::string_view path) const;

  // Every file directly in the folder, in the name order below, as full paths.
  Result<std::vector<std::filesystem::path>> ListFiles(std::string_view folder) const;
  // Every text file (.json, .txt, .xml, .csv) directly in the folder, in name order:
  // names compare number by number where they hold digits, so "2" comes before "10".
  // An entry with a text's name that is not a regular file (a folder, a FIFO), or a text of
  // more than `maxBytes`, fails the whole listing.
  Result<std::vector<TextResource>> ListTexts(std::string_view folder,
                                              std::size_t maxBytes = static_cast<std::size_t>(-1)) const;

  const std::filesystem::path& Root() const { return root_; }

 private:
  Result<std::vector<std::filesystem::path>> ListEntries(std::string_view folder, bool regularOnly) const;
  Result<std::filesystem::path> Inside(std::string_view path) const;

  std::filesystem::path root_;
};

// Name order of resource listings: digit runs compare by value, the rest byte by byte.
bool NaturalNameLess(std::string_view a, std::string_view b);

}  // namespace eng
