// The phone's photo gallery on a desktop: pictures are saved as PNG files in an album
// folder under the user's pictures folder, <root>/<album>/<file name>.png. A name that
// is taken gets " (2)", " (3)", ... so that no picture already there is replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/services/answer_queue.h"
#include "engine/services/background_worker.h"
#include "engine/services/pictures_folder.h"

namespace eng {

class Engine;

enum class GalleryPermission { Denied, Granted };

class PhotoGallery {
 public:
  explicit PhotoGallery(std::filesystem::path picturesRoot = UserPicturesFolder());

  const std::filesystem::path& PicturesRoot() const { return root_; }
  // Tests point the gallery at a folder of their own.
  void SetPicturesRoot(std::filesystem::path root) { root_ = std::move(root); }

  // Saves PNG bytes (the caller encodes the picture) and gives the path written. The
  // album and file name are made safe (gallery_file_name.h); the file name has no
  // extension. Bytes that are not a PNG are refused.
  Result<std::filesystem::path> SavePng(std::string_view album, std::string_view fileName,
                                        std::span<const std::uint8_t> png) const;

  // The way a phone's gallery answers: at once whether storage may be used (denied when
  // no folder can be made under the pictures root), then, when granted, the save runs on
  // a worker thread and `answer` gets an error text, empty on success, from a later
  // `Pump()`.
  using SaveAnswer = std::function<void(const std::string& error)>;
  GalleryPermission SaveImageToGallery(std::vector<std::uint8_t> png, std::string album,
                                       std::string fileName, SaveAnswer answer);

  // Delivers finished saves' answers on the calling (main) thread; returns how many.
  std::size_t Pump() { return answers_.Deliver(); }
  // Blocks until every save asked for so far has been written or has failed.
  void WaitUntilIdle() { worker_.WaitUntilIdle(); }

 private:
  std::filesystem::path root_;
  AnswerQueue answers_;
  BackgroundWorker worker_;  // after answers_: it finishes its jobs, which post there, first
};

// Calls `gallery->Pump()` at the start of every frame of `engine`; the hook keeps the
// gallery alive. Returns the hook's id.
int PumpEachFrame(Engine& engine, std::shared_ptr<PhotoGallery> gallery);

}  // namespace eng
