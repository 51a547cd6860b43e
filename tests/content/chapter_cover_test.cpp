/*
 * Loads the real chapters and composes two images for each: its cover and its collage. One
 * brute-force search then looks for every solution picture in both. It must fail on the cover,
 * which would otherwise spoil a puzzle, and succeed on the collage, which proves that the search
 * can find something.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tools/content_builder/chapter_art.h"
#include "tools/content_builder/content_sources.h"
#include "tools/content_builder/kit/glyph_pictures.h"
#include "tools/content_builder/kit/icon_font.h"

namespace content {
namespace {

// Whether `picture` appears in `canvas` at some whole scale and place: every cell of the
// picture (its opaque pixels) matches a block of the canvas in colour. Candidates start
// where the canvas has the colour of the picture's first cell.
bool ShowsPicture(const Image& canvas, const Image& picture) {
  // The first opaque cell in reading order. A picture without any has nothing to look for and
  // counts as not shown.
  std::optional<std::pair<int, int>> anchor;
  for (int r = 0; r < picture.Height() && !anchor; ++r)
    for (int c = 0; c < picture.Width() && !anchor; ++c)
      if (picture.IsCell(c, r)) anchor = {{c, r}};
  if (!anchor) return false;
  // Alpha is left out, so only the visible colour has to agree.
  const auto same = [](Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  const Rgba first = picture.At(anchor->first, anchor->second);
  for (int row = 0; row < canvas.Height(); ++row)
    for (int x = 0; x < canvas.Width(); ++x) {
      if (!same(canvas.At(x, row), first)) continue;
      for (int scale = 1; scale * picture.Width() <= canvas.Width() && scale * picture.Height() <= canvas.Height(); ++scale) {
        // Takes (x, row) as the top left pixel of the anchor cell's block and works back to the
        // picture's corner: with the anchor in column 2, scale 3 and x = 10, left is 10 - 2 * 3 =
        // 4.
        const int left = x - anchor->first * scale, top = row - anchor->second * scale;
        // Keeps the lookups below inside the canvas, since the computed corner can be negative or
        // the far side can stick out.
        if (left < 0 || top < 0 || left + picture.Width() * scale > canvas.Width() ||
            top + picture.Height() * scale > canvas.Height())
          continue;
        bool all = true;
        // Samples one pixel near the middle of each block, at offset 1 for scale 3 and 0 for scale
        // 1. Transparent cells are skipped, so any background may show through them.
        for (int r = 0; r < picture.Height() && all; ++r)
          for (int c = 0; c < picture.Width() && all; ++c)
            if (picture.IsCell(c, r))
              all = same(canvas.At(left + c * scale + scale / 2, top + r * scale + scale / 2), picture.At(c, r));
        if (all) return true;
      }
    }
  return false;
}

// The pointers lead into `chapter`, which must outlive the result and keep its stage lists
// unchanged. A big stage counts as one whole picture, not as separate panels.
std::vector<const Image*> Solutions(const ChapterSource& chapter) {
  std::vector<const Image*> pictures;
  for (const StageSource& stage : chapter.normalStages) pictures.push_back(&stage.picture);
  for (const BigStageSource& big : chapter.bigStages) pictures.push_back(&big.picture);
  return pictures;
}

TEST(ChapterCover, ShowsNoneOfTheChaptersSolutionsWhileTheCollageShowsThemAll) {
  const std::string root = GRIDLO_CONTENT_SOURCE;
  const auto themes = LoadThemes(root + "/themes.json");
  const auto chapters = LoadChapters(root + "/chapters", root + "/pictures", themes);
  const kit::IconFont icons = kit::IconFont::Load();
  auto loadedFont = eng::Font::Load(kit::kArtFontFile);
  // Stops the test here, because the value may only be taken from a successful load.
  ASSERT_TRUE(loadedFont) << loadedFont.error().message;
  const auto numberFont = std::move(loadedFont).value();
  for (const ChapterSource& chapter : chapters) {
    SCOPED_TRACE(chapter.file);
    const Theme& theme = themes.at(chapter.theme);
    // Chapter indices start at zero while the number drawn on the cover starts at one, so chapter
    // 0 shows "1".
    const Image cover = ComposeChapterCover(theme, icons.Icon(theme.icon, kSmallPictureSide / 2),
                                            kit::RenderLine(*numberFont, std::to_string(chapter.index + 1), 56),
                                            kSmallPictureSide);
    const Image collage = ComposeChapterPicture(chapter, theme, kSmallPictureSide, kSmallPictureSide);
    for (const Image* solution : Solutions(chapter)) {
      EXPECT_FALSE(ShowsPicture(cover, *solution)) << "the cover gives a picture away";
      // The same search finds every picture in the collage, so it does look.
      EXPECT_TRUE(ShowsPicture(collage, *solution));
    }
  }
}

}  // namespace
}  // namespace content
