/*
 * Replaces, reads, cleans up and sets aside whole files through POSIX calls and std::filesystem.
 * Write fills a hidden sibling of the target and renames it into place; the sibling's name pattern
 * is what the two cleaners later search for. Write, Read and MoveAside report failure in their
 * result, while the cleaners pass over whatever they cannot remove. The descriptor is closed on
 * each way out of Write and Read.
 */
#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace eng {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
// Must equal the number of X's in the pattern Write builds, or the cleaners no longer recognize
// leftovers.
constexpr std::size_t kTemporarySuffixLength = 6;  // the XXXXXX of mkostemp

std::string TemporaryPrefix(const std::filesystem::path& path) {
  return "." + path.filename().string() + std::string(kTemporaryMark);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::string Describe(int error) { return std::error_code(error, std::generic_category()).message(); }

// Takes the error as a value because calls made before the message is built, such as close, may
// change errno.
Error FileError(std::string_view what, const std::filesystem::path& path, int error) {
  return Error{std::string(what) + " " + path.string() + ": " + Describe(error)};
}

// A write may take fewer bytes than offered, so the loop drops what was taken and offers the rest.
// On false, errno still holds the cause for the caller.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Some file systems cannot sync a folder; the rename itself has still happened.
Status SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FileError("Cannot open folder", folder, errno);
  int result = ::fsync(fd);
  int error = errno;
  ::close(fd);
  if (result != 0 && error != EINVAL && error != EROFS) return FileError("Cannot sync folder", folder, error);
  return Status::Ok();
}

}  // namespace

Status AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
  // A path such as "saves/" has an empty file name and is refused here.
  if (path.filename().empty()) return Error{"Cannot write \"" + path.string() + "\": not a file name"};
  std::filesystem::path folder = path.parent_path();
  // A bare name like "a.sav" has no parent path, and an empty folder name could not be opened for
  // the final sync.
  if (folder.empty()) folder = ".";

  // The temporary must share the target's folder because rename cannot move a file across file
  // systems.
  std::string pattern = (folder / (TemporaryPrefix(path) + "XXXXXX")).string();
  // mkostemp writes the chosen characters over the X's, so it needs a writable buffer ending in a
  // zero byte.
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');
  int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd < 0) return FileError("Cannot create a temporary file for", path, errno);
  std::filesystem::path tempPath(tempName.data());

  // Shared exit for failures before the rename takes effect. The caller's errno is copied into the
  // argument before close and unlink can change it.
  auto fail = [&](std::string_view what, int error) -> Status {
    if (fd >= 0) ::close(fd);
    ::unlink(tempPath.c_str());
    return FileError(what, path, error);
  };

  // Keep the permissions of the file being replaced; a new file stays private (0600).
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // The mask keeps the permission, set-id and sticky bits and drops the file type bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail("Cannot set permissions of", errno);
  }
  if (!WriteAll(fd, content)) return fail("Cannot write", errno);
  // The content must be on disk before the rename, or a crash could leave the new name pointing at
  // incomplete data.
  if (::fsync(fd) != 0) return fail("Cannot sync", errno);
  int closeResult = ::close(fd);
  // Tells fail that the descriptor is gone; closing it again could hit a number since reused
  // elsewhere.
  fd = -1;
  if (closeResult != 0) return fail("Cannot write", errno);
  if (::rename(tempPath.c_str(), path.c_str()) != 0) return fail("Cannot replace", errno);
  return SyncFolder(folder);
}

namespace {

std::string Size(std::uint64_t bytes) {
  constexpr std::uint64_t kMegabyte = 1024 * 1024;
  if (bytes < kMegabyte) return std::to_string(bytes) + " bytes";
  // Whole-number arithmetic cuts off further digits: 1572864 bytes give 15 tenths, printed as "1.5
  // MB".
  const std::uint64_t tenths = bytes * 10 / kMegabyte;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

Error TooLarge(const std::filesystem::path& path, std::uint64_t size, std::size_t maxBytes) {
  return Error{"Cannot read " + path.string() + ": it is " + Size(size) +
               ", far larger than such a file ever is (at most " + Size(maxBytes) + ")"};
}

}  // namespace

Result<std::string> AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  // Opening a FIFO for reading waits for a writer unless it is opened non-blocking.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return FileError("Cannot read", path, errno);
  struct stat info {};
  // Asking about the open descriptor means the file checked is the file read, even if the path is
  // replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    int error = errno;
    ::close(fd);
    return FileError("Cannot read", path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Error{"Cannot read " + path.string() + ": it is " + KindOf(info.st_mode) + ", not a file"};
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return TooLarge(path, static_cast<std::uint64_t>(info.st_size), maxBytes);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string content;
  // The size only reserves memory; reading goes on until read gives 0, so a file that changed
  // length meanwhile is still read to its end.
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  while (true) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return FileError("Cannot read", path, error);
    }
    if (got == 0) break;
    // A file that grows while it is read is held to the same bound.
    if (static_cast<std::size_t>(got) > maxBytes - content.size()) {
      ::close(fd);
      return TooLarge(path, content.size() + static_cast<std::size_t>(got), maxBytes);
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = TemporaryPrefix(path);
  int removed = 0;
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the loop does not run and the result is 0.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For "a.sav" the prefix ".a.sav.tmp-" has 11 characters, so only names of exactly 17 match.
    if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (std::filesystem::remove(it->path(), typeError)) ++removed;
  }
  return removed;
}

// A file with several leftovers appears in the result once for each one removed.
std::vector<std::string> AtomicFile::RemoveStaleTemporariesIn(const std::filesystem::path& folder,
                                                             std::string_view extension) {
  std::vector<std::string> targets;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // ".<target>.tmp-XXXXXX", the target ending in the extension.
    const std::string name = it->path().filename().string();
    // The min keeps the subtraction from wrapping on short names. For ".a.sav.tmp-Ab12Cd", 17
    // characters, mark is 17 - 11 = 6 and the target becomes "a.sav".
    const std::size_t mark = name.size() - std::min(name.size(), kTemporarySuffixLength + kTemporaryMark.size());
    if (name.size() < 1 + extension.size() + kTemporaryMark.size() + kTemporarySuffixLength || name[0] != '.' ||
        name.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0)
      continue;
    const std::string target = name.substr(1, mark - 1);
    // With an empty extension the length test admits a 12-character name, which leaves no target
    // at all.
    if (target.empty() || !target.ends_with(extension)) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (std::filesystem::remove(it->path(), typeError)) targets.push_back(target);
  }
  return targets;
}

Result<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path) {
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    std::filesystem::path aside = path;
    aside += attempt == 1 ? ".damaged" : ".damaged-" + std::to_string(attempt);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as a taken name;
    // following it would report nothing there, and the rename would replace the link. If the
    // status cannot be read, the name counts as free and the rename decides.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) return Error{ec.message()};
    return aside;
  }
  return Error{"too many damaged copies already exist"};
}

}  // namespace eng
