// A read-only view of a whole file's bytes, mapped into memory so that only the parts
// read are ever loaded (read into memory where the file cannot be mapped).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/result.h"

namespace eng {

class MappedFile {
 public:
  // An error naming the path when it is missing, not a plain file, or unreadable.
  static Result<std::shared_ptr<const MappedFile>> Open(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  MappedFile() = default;
  void* mapping_ = nullptr;
  std::size_t mappedSize_ = 0;
  std::vector<std::uint8_t> read_;  // when not mapped
  std::span<const std::uint8_t> bytes_;
};

}  // namespace eng
