/*
 * Opens a file, checks that it is a regular one and exposes its bytes through one span, whether
 * they come from a mapping or from a buffer filled by reading. The object owns whichever storage
 * was used, so the span is valid only while a shared pointer to it is held.
 */
#include "engine/core/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace eng {

Result<std::shared_ptr<const MappedFile>> MappedFile::Open(const std::filesystem::path& path) {
  // Not blocking: a FIFO in place of the file must give an error, not hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Error{"cannot read " + path.string() + ": no such file"};
  struct stat info {};
  // Checked on the open descriptor, so the answer is about the very file that will be read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Error{"cannot read " + path.string() + ": not a plain file"};
  }
  std::shared_ptr<MappedFile> file(new MappedFile());
  const auto size = static_cast<std::size_t>(info.st_size);
  // A zero-length mapping is an error in mmap, so an empty file skips it and keeps an empty span.
  if (size > 0) {
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping != MAP_FAILED) {
      file->mapping_ = mapping;
      file->mappedSize_ = size;
      file->bytes_ = std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(mapping), size);
      ::close(fd);
      // The mapping outlives the closed descriptor; the destructor unmaps it.
      return std::shared_ptr<const MappedFile>(std::move(file));
    }
    // A file system without mapping: read it whole.
    file->read_.resize(size);
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::pread(fd, file->read_.data() + got, size - got, static_cast<off_t>(got));
      if (n <= 0) {
        ::close(fd);
        return Error{"cannot read " + path.string() + ": read error"};
      }
      got += static_cast<std::size_t>(n);
    }
    file->bytes_ = file->read_;
  }
  ::close(fd);
  return std::shared_ptr<const MappedFile>(std::move(file));
}

MappedFile::~MappedFile() {
  if (mapping_) ::munmap(mapping_, mappedSize_);
}

}  // namespace eng
