// The total picture every stage is cut from, checked at start-up: a damaged file would show
// every board empty (and complete every stage), and one far larger than the stages need
// would take gigabytes when a board opens.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/result.h"

#include "game/catalogue/chapter_file.h"

namespace Gridlo {

// The sides the catalogue's rectangles reach, and the most each side of the picture may be:
// twice that, or 1024, whichever is more (the content builder packs the rectangles on a
// sheet a little wider than they need).
PictureSize ExtentOfStages(const Catalogue& catalogue);
int LargestTotalPictureSide(int extent);

// The picture's size, or why the file cannot be used. The file is checked whole (every
// chunk's checksum) but not decoded; the size comes from its header.
eng::Result<PictureSize> TotalPictureSize(std::span<const std::uint8_t> bytes);
// An error when a picture of that size is far larger than the catalogue needs.
eng::Status CheckTotalPictureSize(const Catalogue& catalogue, PictureSize size);

}  // namespace Gridlo
