// The chapter pictures: the chapter's own stage pictures, enlarged as pixel art, laid
// out on a background of the chapter's theme.
#pragma once

#include "tools/content_builder/content_sources.h"
#include "engine/gfx/image.h"
#include "tools/content_builder/image.h"

namespace content {

// Covers fill about 400 canvas units on the main and chapter pages: 800 pixels at 1080 wide.
inline constexpr int kSmallPictureSide = 768;
// Phone wallpaper size.
inline constexpr int kDownloadPictureWidth = 1080;
inline constexpr int kDownloadPictureHeight = 1920;

// The collage of the chapter's solutions: shown and saved only once the chapter is done.
Image ComposeChapterPicture(const ChapterSource& chapter, const Theme& theme, int width, int height);

// The cover of a chapter: its theme's colours and pattern, its large icon and its number,
// and none of its pictures, so it can be shown before the chapter is played. `icon` and
// `number` are white coverage pictures (the icon font's glyph, the number's digits).
Image ComposeChapterCover(const Theme& theme, const eng::Image& icon, const eng::Image& number, int side);

// Exposed for tests: the largest whole scale at which a w x h picture fits a cell.
int FitScale(int pictureWidth, int pictureHeight, int cellWidth, int cellHeight);
// The card's margin around a picture drawn at `scale`.
int CardMargin(int scale);
// The largest whole scale at which the picture and its card fit the cell, so that cards
// never overlap their neighbours nor pass the collage's edge.
int CardScale(int pictureWidth, int pictureHeight, int cellWidth, int cellHeight);

}  // namespace content
