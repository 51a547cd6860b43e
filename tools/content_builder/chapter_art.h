// The chapter pictures: the chapter's own stage pictures, enlarged as pixel art, laid
// out on a background of the chapter's theme.
#pragma once

#include "tools/content_builder/content_sources.h"
#include "tools/content_builder/image.h"

namespace content {

inline constexpr int kSmallPictureSide = 512;
// Phone wallpaper size.
inline constexpr int kDownloadPictureWidth = 1080;
inline constexpr int kDownloadPictureHeight = 1920;

Image ComposeChapterPicture(const ChapterSource& chapter, const Theme& theme, int width, int height);

// Exposed for tests: the largest whole scale at which a w x h picture fits a cell.
int FitScale(int pictureWidth, int pictureHeight, int cellWidth, int cellHeight);

}  // namespace content
