/*
 * Builds chapter images by painting layers over one another: a vertical gradient, a faint pattern,
 * then either stage pictures on cards or an icon with a numbered badge. After the gradient the
 * layers go through Blend, which clips at the image's edges, so shapes may run past them. Row 0 is
 * the top here, while eng::Image masks start at the bottom; Stamp turns them over. Scattered
 * shapes take their places from a fixed hash, so the same input gives the same image.
 */
#include "tools/content_builder/chapter_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace content {
namespace {

struct Box {
  int x, row, width, height;
};

// Base strength; DrawPattern multiplies it by 0.8 to 2.5 depending on the pattern, so alphas run
// from about 0.13 to 0.4.
constexpr float kPatternAlpha = 0.16f;
constexpr float kCardAlpha = 0.5f;
const Rgba kCardColor{255, 255, 255, 255};
const Rgba kShadowColor{0, 0, 0, 255};

// `t` must lie in 0 to 1, or the result may not fit a byte. From 0 to 255 at 0.16 gives 40.8,
// rounded to 41.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

// Pixels outside the image are ignored, so callers need no clipping of their own. The colour's own
// alpha scales `alpha`: 0.5 with a colour alpha of 128 mixes in about 0.25. The result is stored
// opaque whatever was there before.
void Blend(Image& image, int x, int row, Rgba color, float alpha) {
  if (x < 0 || row < 0 || x >= image.Width() || row >= image.Height() || alpha <= 0.0f) return;
  alpha = std::min(alpha, 1.0f) * static_cast<float>(color.a) / 255.0f;
  Rgba& p = image.At(x, row);
  p = {Mix(p.r, color.r, alpha), Mix(p.g, color.g, alpha), Mix(p.b, color.b, alpha), 255};
}

// Scrambles a number so that neighbouring seeds give unrelated values. The multiplications rely on
// unsigned wrap-around. 0 maps to 0, and the seeds used here start at 1.
std::uint32_t Hash(std::uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352du;
  v ^= v >> 15;
  v *= 0x846ca68bu;
  v ^= v >> 16;
  return v;
}

void FillGradient(Image& image, Rgba top, Rgba bottom) {
  for (int row = 0; row < image.Height(); ++row) {
    // Dividing by the height less one makes the last row exactly `bottom`; the lower limit of 1
    // avoids dividing by zero in an image one row high.
    const float t = static_cast<float>(row) / static_cast<float>(std::max(1, image.Height() - 1));
    const Rgba c{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 255};
    for (int x = 0; x < image.Width(); ++x) image.At(x, row) = c;
  }
}

void Disc(Image& image, float cx, float cy, float radius, Rgba color, float alpha) {
  // The box is one pixel wider than the radius on each side to hold the soft rim, where coverage
  // falls from 1 to 0 over one pixel.
  const int x0 = static_cast<int>(std::floor(cx - radius - 1)), x1 = static_cast<int>(std::ceil(cx + radius + 1));
  const int y0 = static_cast<int>(std::floor(cy - radius - 1)), y1 = static_cast<int>(std::ceil(cy + radius + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      Blend(image, x, y, color, alpha * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
    }
}

// Coverage of a shape given as a signed inside test, sampled 4x4 per pixel.
template <typename Inside>
void Shape(Image& image, float cx, float cy, float radius, Rgba color, float alpha, Inside inside) {
  const int x0 = static_cast<int>(cx - radius - 1), x1 = static_cast<int>(cx + radius + 1);
  const int y0 = static_cast<int>(cy - radius - 1), y1 = static_cast<int>(cy + radius + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel and are scaled so that the
          // shape's radius is 1. A pixel with 8 of its 16 samples inside gets half of `alpha`.
          const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f - cx) / radius;
          const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f - cy) / radius;
          hits += inside(u, v) ? 1 : 0;
        }
      Blend(image, x, y, color, alpha * static_cast<float>(hits) / 16.0f);
    }
}

// The outline's distance from the centre swings between 0.45 and 1.0 five times a turn, and the
// sixth power keeps the tips narrow. Adding 100 pi, a whole number of periods, keeps the argument
// of fmod positive without moving the tips.
bool InStar(float u, float v) {
  const float r = std::hypot(u, v);
  const float a = std::atan2(v, u) + static_cast<float>(std::numbers::pi) / 2.0f;
  const float k = std::cos(std::fmod(a * 5.0f / 2.0f + 100.0f * static_cast<float>(std::numbers::pi), static_cast<float>(std::numbers::pi)) - static_cast<float>(std::numbers::pi) / 2.0f);
  return r < 0.45f + 0.55f * std::pow(std::abs(k), 6.0f);
}

bool InHeart(float u, float v) {
  const float x = u * 1.2f, y = v * 1.2f + 0.25f;
  const float a = x * x + y * y - 1.0f;
  return a * a * a + x * x * y * y * y < 0.0f;  // y grows downwards, so the tip points down
}

// `unit` is the pattern's repeat length in pixels, a ninth of the shorter side for both callers,
// so patterns scale with the image. Dots, stripes, checks and waves follow a regular grid; stars,
// snow and hearts are scattered by the hash.
void DrawPattern(Image& image, const Theme& theme, float unit) {
  const Rgba accent = theme.accent;
  const int w = image.Width(), h = image.Height();
  switch (theme.pattern) {
    case Pattern::Dots:
      // Odd rows are shifted by half a unit. Both loops run up to a unit past the far edge, so
      // that dots cut by the border are still drawn.
      for (int j = 0; static_cast<float>(j) * unit < static_cast<float>(h) + unit; ++j)
        for (int i = 0; static_cast<float>(i) * unit < static_cast<float>(w) + unit; ++i)
          Disc(image, (static_cast<float>(i) + (j % 2 ? 0.5f : 0.0f)) * unit, static_cast<float>(j) * unit,
               unit * 0.16f, accent, kPatternAlpha * 1.5f);
      break;
    case Pattern::Stripes:
      // x + y is constant along a diagonal, so the stripes slant. At a unit of 120, 42 of every
      // 120 steps are tinted.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (std::fmod(static_cast<float>(x + y), unit) < unit * 0.35f) Blend(image, x, y, accent, kPatternAlpha);
      break;
    case Pattern::Checks:
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if ((static_cast<int>(static_cast<float>(x) / unit) + static_cast<int>(static_cast<float>(y) / unit)) % 2 == 0)
            Blend(image, x, y, accent, kPatternAlpha * 0.8f);
      break;
    case Pattern::Waves:
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // One full wave per unit of width. Near the top the phase can drop below zero, where
          // fmod would return a negative remainder that passes the test and paints a false band;
          // adding 1000 units prevents that.
          const float phase = static_cast<float>(y) + unit * 0.18f * std::sin(static_cast<float>(x) / unit * 2.0f * static_cast<float>(std::numbers::pi));
          if (std::fmod(phase + 1000.0f * unit, unit) < unit * 0.12f) Blend(image, x, y, accent, kPatternAlpha * 1.5f);
        }
      break;
    case Pattern::Stars:
    case Pattern::Snow:
    case Pattern::Hearts: {
      // About 0.9 shapes per square unit: a 768 pixel cover holds 81 square units and so gets 72
      // shapes.
      const int count = static_cast<int>(static_cast<float>(w * h) / (unit * unit) * 0.9f);
      for (int k = 0; k < count; ++k) {
        // Each shape uses three seeds of its own, for x, y and size: shape 0 takes 1, 2 and 3,
        // shape 1 takes 4, 5 and 6. Changing this numbering moves the shapes in the finished
        // pictures.
        const float cx = static_cast<float>(Hash(static_cast<std::uint32_t>(3 * k + 1)) % static_cast<std::uint32_t>(w));
        const float cy = static_cast<float>(Hash(static_cast<std::uint32_t>(3 * k + 2)) % static_cast<std::uint32_t>(h));
        const float size = unit * (0.12f + 0.18f * static_cast<float>(Hash(static_cast<std::uint32_t>(3 * k + 3)) % 100u) / 100.0f);
        if (theme.pattern == Pattern::Snow) Disc(image, cx, cy, size * 0.7f, accent, kPatternAlpha * 2.5f);
        else if (theme.pattern == Pattern::Stars) Shape(image, cx, cy, size * 1.4f, accent, kPatternAlpha * 2.5f, InStar);
        else Shape(image, cx, cy, size * 1.3f, accent, kPatternAlpha * 2.0f, InHeart);
      }
      break;
    }
  }
}

void RoundedCard(Image& image, Box box, float radius) {
  for (int y = box.row; y < box.row + box.height; ++y)
    for (int x = box.x; x < box.x + box.width; ++x) {
      // dx and dy measure how far the pixel's centre lies beyond the rectangle inset by the
      // radius, and are 0 in the middle. Only near a corner are both above 0, which is where hypot
      // rounds the card.
      const float dx = std::max({static_cast<float>(box.x) + radius - static_cast<float>(x) - 0.5f, 0.0f,
                                 static_cast<float>(x) + 0.5f - static_cast<float>(box.x + box.width) + radius});
      const float dy = std::max({static_cast<float>(box.row) + radius - static_cast<float>(y) - 0.5f, 0.0f,
                                 static_cast<float>(y) + 0.5f - static_cast<float>(box.row + box.height) + radius});
      const float coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
      Blend(image, x, y, kCardColor, kCardAlpha * coverage);
    }
}

// Draws the picture enlarged, centred in `cell`, on a soft card with a faint shadow.
void PlacePicture(Image& image, const Image& picture, Box cell) {
  const int scale = CardScale(picture.Width(), picture.Height(), cell.width, cell.height);
  // A cell too small for the picture and its card leaves the picture out without an error.
  if (scale < 1) return;
  const int w = picture.Width() * scale, h = picture.Height() * scale;
  const int x0 = cell.x + (cell.width - w) / 2, y0 = cell.row + (cell.height - h) / 2;
  const int margin = CardMargin(scale);
  RoundedCard(image, {x0 - margin, y0 - margin, w + 2 * margin, h + 2 * margin}, static_cast<float>(margin) * 1.5f);
  const int shadow = std::max(1, scale / 4);
  // Shadows are finished in the first pass before any cell is painted in the second; in a single
  // pass a cell's shadow would darken neighbours already drawn.
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 0; r < picture.Height(); ++r)
      for (int c = 0; c < picture.Width(); ++c) {
        const Rgba p = picture.At(c, r);
        // Transparent cells cast no shadow of their own and leave the card showing through.
        if (p.a == 0) continue;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const int x = x0 + c * scale + dx, y = y0 + r * scale + dy;
            if (pass == 0) Blend(image, x + shadow, y + shadow, kShadowColor, 0.18f);
            else Blend(image, x, y, p, 1.0f);
          }
      }
}

// Lays pictures out in a grid of `columns` inside `band`, rows as needed.
void PlaceGrid(Image& image, const std::vector<const Image*>& pictures, Box band, int columns, int gap) {
  // This return must come before the divisions: ComposeChapterPicture passes the number of big
  // pictures as `columns`, which is 0 when there are none.
  if (pictures.empty()) return;
  // Rounds up: 7 pictures in 3 columns need 3 rows. The last row then holds one picture, and
  // rowOffset moves it right by one full column, to the middle.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  // One gap before each column and one after the last, hence columns + 1 gaps.
  const int cellW = (band.width - gap * (columns + 1)) / columns;
  const int cellH = (band.height - gap * (rows + 1)) / rows;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int r = static_cast<int>(i) / columns, c = static_cast<int>(i) % columns;
    const int inRow = std::min(columns, static_cast<int>(pictures.size()) - r * columns);
    const int rowOffset = (columns - inRow) * (cellW + gap) / 2;  // centre a short last row
    PlacePicture(image, *pictures[i],
                 {band.x + gap + rowOffset + c * (cellW + gap), band.row + gap + r * (cellH + gap), cellW, cellH});
  }
}

// Draws a white coverage picture (rows bottom first, as engine pictures are addressed)
// in `color`, its bottom-left corner at (x, row of its bottom edge).
void Stamp(Image& image, const eng::Image& mask, int left, int bottomRow, Rgba color) {
  // Only the mask's alpha is used, as the strength of `color`. Its row 0 lands on `bottomRow` and
  // higher rows go upwards from there.
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) {
      const std::uint8_t a = mask.GetPixel(x, y).a;
      if (a != 0) Blend(image, left + x, bottomRow - y, color, static_cast<float>(a) / 255.0f);
    }
}

// The weights add up to 1, so the result runs from 0 for black to 1 for white.
float Luminance(Rgba c) {
  return (0.299f * static_cast<float>(c.r) + 0.587f * static_cast<float>(c.g) + 0.114f * static_cast<float>(c.b)) / 255.0f;
}

// `keep` is the share of each channel that remains and must not exceed 1, or a channel may
// overflow its byte. 200 at 0.55 becomes 110.
Rgba Darker(Rgba c, float keep) {
  const auto k = [keep](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(static_cast<float>(v) * keep)); };
  return {k(c.r), k(c.g), k(c.b), 255};
}

}  // namespace

Image ComposeChapterCover(const Theme& theme, const eng::Image& icon, const eng::Image& number, int side) {
  Image image(side, side);
  FillGradient(image, theme.top, theme.bottom);
  const float unit = static_cast<float>(side) / 9.0f;
  DrawPattern(image, theme, unit);
  // Ink that stands out on the theme: dark on light themes, the accent on dark ones.
  const bool light = Luminance(theme.top) + Luminance(theme.bottom) > 1.0f;
  // A theme counts as light when its two gradient ends average above half luminance. The same
  // choice sets the strength of the central disc and the colour of the digits, so the three must
  // change together.
  const Rgba ink = light ? Darker(theme.bottom, 0.55f) : theme.accent;
  const float centre = static_cast<float>(side) * 0.5f;
  Disc(image, centre, centre, static_cast<float>(side) * 0.34f, kCardColor, light ? 0.55f : 0.14f);
  // The - 1 turns a height into a last row: on a side of 768 an icon 300 high covers rows 234 to
  // 533, with 234 rows free above and below.
  Stamp(image, icon, (side - icon.Width()) / 2, (side + icon.Height()) / 2 - 1, ink);
  // The number on a badge in the upper left corner.
  const float badge = static_cast<float>(side) * 0.11f;
  // At 1.45 radii from both edges, the badge keeps a gap of 0.45 radius to the corner's sides.
  const float bx = badge * 1.45f, by = badge * 1.45f;
  Disc(image, bx, by, badge, ink, 1.0f);
  const Rgba paper = light ? kCardColor : theme.top;
  Stamp(image, number, static_cast<int>(bx) - number.Width() / 2, static_cast<int>(by) + number.Height() / 2, paper);
  return image;
}

// Integer division rounds down, so the result is 0 when the picture is larger than the cell: 15x10
// in a 100x80 cell gives min(6, 8) = 6. This ignores the card, which CardScale adds.
int FitScale(int pictureWidth, int pictureHeight, int cellWidth, int cellHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return 0;
  return std::min(cellWidth / pictureWidth, cellHeight / pictureHeight);
}

// As wide as one enlarged picture cell, but at least 3 pixels.
int CardMargin(int scale) { return std::max(3, scale); }

int CardScale(int pictureWidth, int pictureHeight, int cellWidth, int cellHeight) {
  int scale = FitScale(pictureWidth, pictureHeight, cellWidth, cellHeight);
  // The margin itself depends on the scale, so the scale is lowered step by step. For 15x10 in
  // 100x80, scale 6 needs 90 + 12 = 102 pixels across and fails; scale 5 needs 85 and fits. The
  // result can be 0 or less for tiny cells, which PlacePicture tests for.
  while (scale > 0 && (pictureWidth * scale + 2 * CardMargin(scale) > cellWidth ||
                       pictureHeight * scale + 2 * CardMargin(scale) > cellHeight))
    --scale;
  return scale;
}

Image ComposeChapterPicture(const ChapterSource& chapter, const Theme& theme, int width, int height) {
  Image image(width, height);
  FillGradient(image, theme.top, theme.bottom);
  const float unit = static_cast<float>(std::min(width, height)) / 9.0f;
  DrawPattern(image, theme, unit);

  // The pointers refer to pictures inside `chapter`; nothing is copied until the cells are drawn.
  std::vector<const Image*> bigs, normals;
  for (const BigStageSource& big : chapter.bigStages) bigs.push_back(&big.picture);
  for (const StageSource& stage : chapter.normalStages) normals.push_back(&stage.picture);
  // Without a big stage the last normal picture takes the middle. If it was the only one, both
  // bands stay empty.
  if (bigs.empty() && !normals.empty()) {
    bigs.push_back(normals.back());
    normals.pop_back();
  }
  const int gap = std::max(6, width / 60);
  const bool tall = height > width;
  const int bandH = tall ? height / 5 : height * 22 / 100;
  // Rounded up, so the top band gets the extra picture: 7 normals split into 4 and 3.
  const std::size_t half = (normals.size() + 1) / 2;
  const std::vector<const Image*> topRow(normals.begin(), normals.begin() + static_cast<std::ptrdiff_t>(half));
  const std::vector<const Image*> bottomRow(normals.begin() + static_cast<std::ptrdiff_t>(half), normals.end());
  // A tall image sets each band in about two rows: a half of 4 gives 2 per row. Both bands share
  // this number, so their cells line up in columns.
  const int perRow = tall ? std::max(1, static_cast<int>((half + 1) / 2)) : std::max(1, static_cast<int>(half));
  PlaceGrid(image, topRow, {0, 0, width, bandH}, perRow, gap);
  PlaceGrid(image, bottomRow, {0, height - bandH, width, bandH}, perRow, gap);
  // The bands take the top and bottom and the middle gets the rest: at a height of 1920 they are
  // 384 each, leaving 1152.
  const Box middle{0, bandH, width, height - 2 * bandH};
  PlaceGrid(image, bigs, middle, tall ? 1 : static_cast<int>(bigs.size()), gap * 2);
  return image;
}

}  // namespace content
