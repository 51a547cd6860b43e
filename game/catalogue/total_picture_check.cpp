/*
 * Judges whether the total picture fits the catalogue. TotalPictureSize takes the size from the
 * file's bytes without decoding pixels, and CheckTotalPictureSize compares it with the area the
 * stages' rectangles reach.
 */
#include "game/catalogue/total_picture_check.h"

#include <algorithm>

#include "engine/gfx/image.h"
#include "engine/gfx/png_check.h"

namespace Gridlo {

PictureSize ExtentOfStages(const Catalogue& catalogue) {
  PictureSize extent;
  for (const JsonClass::StageInfo* stage : catalogue.stageInfos) {
    // A stage at x 90 that is 20 wide needs a picture 110 wide. The two sides are tracked apart,
    // so they may come from different stages.
    extent.width = std::max(extent.width, stage->x + stage->width);
    extent.height = std::max(extent.height, stage->y + stage->height);
  }
  return extent;
}

// An extent of 300 allows 1024, while one of 600 allows 1200.
int LargestTotalPictureSide(int extent) { return std::max(2 * extent, 1024); }

eng::Result<PictureSize> TotalPictureSize(std::span<const std::uint8_t> bytes) {
  const eng::Result<eng::ImageInfo> info = eng::ReadImageInfo(bytes);
  // The header comes first, so bytes without a readable one are refused before the chunks are
  // walked.
  if (!info) return info.error();
  if (const eng::Status whole = eng::CheckPngChunks(bytes); !whole) return whole.error();
  return PictureSize{info.value().width, info.value().height};
}

eng::Status CheckTotalPictureSize(const Catalogue& catalogue, PictureSize size) {
  const PictureSize extent = ExtentOfStages(catalogue);
  const int maxWidth = LargestTotalPictureSide(extent.width), maxHeight = LargestTotalPictureSide(extent.height);
  // Each side has its own limit, and a side exactly at the limit still passes. One side over is
  // enough to refuse the picture.
  if (size.width <= maxWidth && size.height <= maxHeight) return eng::Status::Ok();
  return eng::Error{"the picture is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
         " pixels, far more than the stages need (" + std::to_string(extent.width) + " x " +
         std::to_string(extent.height) + "; at most " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight) +
         " is taken)"};
}

}  // namespace Gridlo
