// The bytes of a font file, shared by the faces read from it. A file on disk is mapped
// into memory rather than read: a CJK collection is some 20 MB, and only the tables and
// glyphs the game draws are ever loaded from it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/mapped_file.h"
#include "engine/core/result.h"

namespace eng {

class FontData {
 public:
  // Bytes already in memory.
  static std::shared_ptr<const FontData> Own(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  // The file mapped read-only, or a message naming the path when it cannot be opened.
  static Result<std::shared_ptr<const FontData>> Map(const std::filesystem::path& path);

  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  FontData() = default;
  std::shared_ptr<const std::vector<std::uint8_t>> owned_;
  std::shared_ptr<const MappedFile> mapped_;
  std::span<const std::uint8_t> bytes_;
};

}  // namespace eng
