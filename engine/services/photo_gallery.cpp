/*
 * Saves PNG bytes as files under the pictures root, either on the calling thread or as a job on
 * the worker. Both ways run the same steps: check the bytes, make the album folder, clear what
 * killed saves left, reserve a free name, then write over the reservation. A worker job posts its
 * outcome to the answer queue, so the caller's callback runs only inside Pump(). Whether storage
 * may be used is settled before a job is posted, and a refused request gets no callback.
 */
#include "engine/services/photo_gallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/atomic_file.h"
#include "engine/services/gallery_file_name.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kMaxNameTries = 1000;

bool IsPng(std::span<const std::uint8_t> bytes) {
  // The size test comes first so that the comparison can't read past the end. Exactly 8 bytes are
  // refused too, since a signature alone holds no picture.
  return bytes.size() > kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

std::string Describe(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// "Forest.png", then "Forest (2).png", ...: the first name that is free, reserved at
// once by creating the file, so that no other save can take it meanwhile.
Result<fs::path> ReserveFreeName(const fs::path& album, const std::string& base) {
  for (int n = 1; n <= kMaxNameTries; ++n) {
    fs::path candidate = album / (base + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".png");
    // O_EXCL makes the test for a free name and its creation one step: if the name exists, even as
    // a dangling link, the call fails with EEXIST and the next number is tried.
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    // Other errors, such as a missing write permission, would most likely meet the next name too,
    // so the search ends here.
    if (errno != EEXIST)
      return Error{"Cannot create " + candidate.string() + ": " + Describe(errno)};
  }
  return Error{"Cannot save \"" + base + "\": every name up to (" + std::to_string(kMaxNameTries) +
               ") is taken in " + album.string()};
}

// Whether a folder could be made at `root`: the nearest part of it that exists must be a
// folder that we may write into.
bool CanStoreUnder(fs::path root) {
  std::error_code ec;
  // A relative path would run out of parents before reaching an existing folder; an absolute one
  // ends at "/".
  root = fs::absolute(root, ec);
  if (ec) return false;
  while (true) {
    fs::file_status status = fs::status(root, ec);
    if (status.type() != fs::file_type::not_found) {
      // Making an entry in a folder takes both write and search permission. A status that could
      // not be read also lands here and counts as no folder.
      return fs::is_directory(status) && ::access(root.c_str(), W_OK | X_OK) == 0;
    }
    // The parent of "/" is "/" itself, so without this test the loop would not end. For a missing
    // "/data/pics/new" it tries "/data/pics", then "/data", then "/".
    if (!root.has_relative_path()) return false;
    root = root.parent_path();
  }
}

// A save killed before its rename leaves its temporary and the empty file that reserved its
// name: neither is a picture, and only such an empty file beside a temporary is ours.
void RemoveWhatKilledSavesLeft(const fs::path& album) {
  for (const std::string& name : AtomicFile::RemoveStaleTemporariesIn(album, ".png")) {
    std::error_code ec;
    const fs::path reserved = album / name;
    // symlink_status does not follow links, so a link with the reserved name stays, even one to an
    // empty file.
    if (fs::is_regular_file(fs::symlink_status(reserved, ec)) && fs::file_size(reserved, ec) == 0 && !ec)
      fs::remove(reserved, ec);
  }
}

Result<fs::path> SavePngUnder(const fs::path& root, std::string_view album,
                              std::string_view fileName, std::span<const std::uint8_t> png) {
  const std::string base = GalleryFileName(fileName, "picture");
  // Checked before anything touches the disk, so refused bytes leave no album folder behind.
  if (!IsPng(png)) return Error{"Cannot save \"" + base + "\": the picture is not a PNG"};

  const fs::path albumFolder = root / GalleryFileName(album, "Pictures");
  std::error_code ec;
  fs::create_directories(albumFolder, ec);
  if (ec)
    return Error{"Cannot make the album folder " + albumFolder.string() + ": " + ec.message()};
  // Must come before the reservation below, which is itself an empty file; it also frees the names
  // of killed saves for this one.
  RemoveWhatKilledSavesLeft(albumFolder);

  Result<fs::path> target = ReserveFreeName(albumFolder, base);
  if (!target) return target;
  std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  // The write replaces our own empty reservation. If it fails, the reservation goes too, or the
  // album would keep an empty file and the name would stay taken.
  if (Status written = AtomicFile::Write(target.value(), bytes); !written) {
    ::unlink(target.value().c_str());
    return written.error();
  }
  return target;
}

}  // namespace

PhotoGallery::PhotoGallery(fs::path picturesRoot) : root_(std::move(picturesRoot)) {}

Result<fs::path> PhotoGallery::SavePng(std::string_view album, std::string_view fileName,
                                       std::span<const std::uint8_t> png) const {
  return SavePngUnder(root_, album, fileName, png);
}

GalleryPermission PhotoGallery::SaveImageToGallery(std::vector<std::uint8_t> png, std::string album,
                                                   std::string fileName, SaveAnswer answer) {
  if (!CanStoreUnder(root_)) return GalleryPermission::Denied;
  // The root is copied because SetPicturesRoot() may change root_ while the job waits. The job
  // owns the PNG bytes, so the span it passes on stays valid, and it uses `this` only to reach
  // answers_, which outlives the worker.
  worker_.Post([this, root = root_, png = std::move(png), album = std::move(album),
                fileName = std::move(fileName), answer = std::move(answer)]() mutable {
    Result<fs::path> saved = SavePngUnder(root, album, fileName, png);
    std::string error = saved ? std::string() : saved.error().message;
    answers_.Post([error = std::move(error), answer = std::move(answer)] {
      if (answer) answer(error);
    });
  });
  return GalleryPermission::Granted;
}

int PumpEachFrame(Engine& engine, std::shared_ptr<PhotoGallery> gallery) {
  return engine.AddFrameHook(FramePhase::Input,
                             [gallery = std::move(gallery)](float) { gallery->Pump(); });
}

}  // namespace eng
