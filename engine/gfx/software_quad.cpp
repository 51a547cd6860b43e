/*
 * Draws a convex quad into a 32-bit surface row by row, testing pixel centres. DrawSoftwareQuad()
 * rejects unsuitable outlines, limits the rows to clip and surface, and builds two affine texture
 * maps with MapOver(). For each row it intersects the edges to get a span, splits that at the
 * diagonal, and has DrawSpan() step through the texture, with Sampler reading texels and
 * BlendPixel() mixing them in. Coordinates have y pointing up until a row or texel address is
 * computed, where the row index is flipped.
 */
#include "engine/gfx/software_quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace eng {
namespace {

// Positive when `b` points counterclockwise from `a`, with y up; zero when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The affine map from screen position to texture position (in texels) over
// one triangle of the quad.
struct AffineUv {
  Vec2 origin;  // texture position at screen (0, 0)
  // Texel change for one pixel to the right, which DrawSpan() adds at each step instead of calling
  // At() per pixel.
  Vec2 perX;
  Vec2 perY;

  Vec2 At(float x, float y) const { return origin + perX * x + perY * y; }
};

AffineUv MapOver(const QuadCorners& c, const std::array<Vec2, 4>& t, std::size_t a, std::size_t b,
                 std::size_t d) {
  const Vec2 e1 = c[b] - c[a];
  const Vec2 e2 = c[d] - c[a];
  // Twice the triangle's signed area, which must not be zero; the caller's turn test sees to that.
  // For (0, 0), (10, 0), (10, 5) it is 50, giving ds = (0.1, -0.2) and dr = (0, 0.2).
  const float det = Cross(e1, e2);
  const Vec2 t1 = t[b] - t[a];
  const Vec2 t2 = t[d] - t[a];
  // Solve texture = t[a] + s * t1 + r * t2 with (s, r) from the screen offset.
  const Vec2 ds{e2.y / det, -e2.x / det};   // d(s)/d(x, y)
  const Vec2 dr{-e1.y / det, e1.x / det};   // d(r)/d(x, y)
  AffineUv map;
  map.perX = t1 * ds.x + t2 * dr.x;
  map.perY = t1 * ds.y + t2 * dr.y;
  map.origin = t[a] - map.perX * c[a].x - map.perY * c[a].y;
  return map;
}

struct Channels {
  int r, g, b, a;
};

// Reads texels with (0, 0) at the bottom-left, clamping at the edges.
class Sampler {
 public:
  // Keeps a pointer to the image's pixels, so the image must outlive the sampler. It must not be
  // empty either, or the clamps in At() would have no valid range.
  explicit Sampler(const Image& image)
      : data_(image.Data()), width_(image.Width()), height_(image.Height()),
        maxX_(static_cast<float>(width_)), maxY_(static_cast<float>(height_)) {}

  // Positions outside the texture read its edge (or, for NaN, its first texel).
  Channels Point(Vec2 texel) const {
    // Truncation differs from flooring only below zero, where clamping wins anyway.
    return At(static_cast<int>(Hold(texel.x, maxX_)), static_cast<int>(Hold(texel.y, maxY_)));
  }

  Channels Bilinear(Vec2 texel) const {
    // Texel centres lie at .5, hence the shift: position 2.0 becomes 1.5, so x0 is 1 and fx is
    // 128, an even mix of texels 1 and 2.
    const float x = Hold(texel.x, maxX_) - 0.5f;
    const float y = Hold(texel.y, maxY_) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const int fx = static_cast<int>((x - static_cast<float>(x0)) * 256.0f);
    const int fy = static_cast<int>((y - static_cast<float>(y0)) * 256.0f);
    const Channels a = At(x0, y0), b = At(x0 + 1, y0);
    const Channels c = At(x0, y0 + 1), d = At(x0 + 1, y0 + 1);
    const auto mix = [&](int p, int q, int r, int s) {
      const int low = p * (256 - fx) + q * fx;
      const int high = r * (256 - fx) + s * fx;
      // The weights add up to 65536 over the four texels, so 32768 rounds to nearest and the shift
      // divides.
      return (low * (256 - fy) + high * fy + 32768) >> 16;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
  }

 private:
  Channels At(int x, int y) const {
    // Needed even after Hold(): Bilinear() asks for -1 or width_ at the borders, and Point() for
    // width_ at the far edge.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p =
        data_ + (static_cast<std::ptrdiff_t>(height_ - 1 - y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // NaN fails the comparison and becomes 0, as converting it to int would be undefined.
  static float Hold(float v, float max) { return v > 0.0f ? std::min(v, max) : 0.0f; }

  const std::uint8_t* data_;
  int width_;
  int height_;
  float maxX_;
  float maxY_;
};

int Scale255(float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); }

// (x × y) / 255, rounded, for bytes.
int Mul255(int x, int y) {
  // 255 × 255 gives 65153 here, then 65407 >> 8 = 255, so full times full stays full and
  // BlendPixel() can take its opaque path.
  const int t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

struct Tint {
  int r, g, b, a;
};

void BlendPixel(std::uint32_t& pixel, Channels source, const Tint& tint) {
  const int alpha = Mul255(source.a, tint.a);
  if (alpha == 0) return;
  const int r = Mul255(source.r, tint.r);
  const int g = Mul255(source.g, tint.g);
  const int b = Mul255(source.b, tint.b);
  if (alpha == 255) {
    pixel = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
            (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    return;
  }
  const std::uint32_t d = pixel;
  // The two weights add up to 255, so no channel can overflow its byte: 200 at alpha 128 over 100
  // gives 100 + 50 = 150.
  const int keep = 255 - alpha;
  const int outR = Mul255(r, alpha) + Mul255(static_cast<int>((d >> 16) & 0xFF), keep);
  const int outG = Mul255(g, alpha) + Mul255(static_cast<int>((d >> 8) & 0xFF), keep);
  const int outB = Mul255(b, alpha) + Mul255(static_cast<int>(d & 0xFF), keep);
  const int outA = alpha + Mul255(static_cast<int>(d >> 24), keep);
  pixel = (static_cast<std::uint32_t>(outA) << 24) | (static_cast<std::uint32_t>(outR) << 16) |
          (static_cast<std::uint32_t>(outG) << 8) | static_cast<std::uint32_t>(outB);
}

// Pixels x0 to x1 of one row, the texture position stepping by `step`.
void DrawSpan(std::uint32_t* row, int x0, int x1, Vec2 texel, Vec2 step, const Sampler* sampler,
              FilterMode filter, const Tint& tint) {
  for (int x = x0; x < x1; ++x, texel += step) {
    // Without a picture, white leaves the tint as the colour.
    Channels source{255, 255, 255, 255};
    if (sampler) source = filter == FilterMode::Point ? sampler->Point(texel) : sampler->Bilinear(texel);
    BlendPixel(row[x], source, tint);
  }
}

}  // namespace

void DrawSoftwareQuad(const PixelTarget& target, const PixelRect& clip, const QuadCorners& corners,
                      const Image* picture, FilterMode filter, const Rect& uv, const Color& tint) {
  // Convex and of one winding: every corner turns the same way.
  int positive = 0, negative = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const float turn = Cross(corners[(i + 1) % 4] - corners[i], corners[(i + 2) % 4] - corners[(i + 1) % 4]);
    positive += turn > 0.0f;
    negative += turn < 0.0f;
  }
  // A zero turn counts for neither side, so repeated corners or three in a line are rejected here,
  // before MapOver() could divide by zero.
  if (positive != 4 && negative != 4) return;

  float minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  const int xClip0 = std::max(clip.x, 0);
  const int xClip1 = std::min(clip.xMax(), target.width);
  const int y0 = std::max({clip.y, 0, PixelEdge(minY)});
  const int y1 = std::min({clip.yMax(), target.height, PixelEdge(maxY)});
  if (xClip0 >= xClip1 || y0 >= y1) return;

  // An empty picture is treated like none and gives a plain tinted fill.
  const Image* image = picture && !picture->Empty() ? picture : nullptr;
  const Vec2 texSize = image ? Vec2{static_cast<float>(image->Width()), static_cast<float>(image->Height())}
                             : Vec2{1, 1};
  const std::array<Vec2, 4> texels{Vec2::Scale({uv.x, uv.y}, texSize), Vec2::Scale({uv.xMax(), uv.y}, texSize),
                                   Vec2::Scale({uv.xMax(), uv.yMax()}, texSize),
                                   Vec2::Scale({uv.x, uv.yMax()}, texSize)};
  // Corners 0, 1, 2 and corners 0, 2, 3: the same map when the quad is a parallelogram.
  const AffineUv lower = MapOver(corners, texels, 0, 1, 2);
  const AffineUv upper = MapOver(corners, texels, 0, 2, 3);
  const float sign = positive == 4 ? 1.0f : -1.0f;
  const Vec2 diagonal = corners[2] - corners[0];
  const Tint tinted{Scale255(tint.r), Scale255(tint.g), Scale255(tint.b), Scale255(tint.a)};
  const std::optional<Sampler> sampler = image ? std::optional<Sampler>(*image) : std::nullopt;
  const Sampler* source = sampler ? &*sampler : nullptr;

  for (int y = y0; y < y1; ++y) {
    const float centreY = static_cast<float>(y) + 0.5f;
    // The row's span inside the quad: between the outermost edge crossings.
    float left = 1e30f, right = -1e30f;
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % 4];
      // The lower end is inclusive and the upper one exclusive, so horizontal edges never pass and
      // the division below cannot be by zero.
      if ((a.y <= centreY && b.y > centreY) || (b.y <= centreY && a.y > centreY)) {
        const float x = a.x + (centreY - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    // No edge crossed this row, so left and right still hold their starting values.
    if (left > right) continue;
    const int x0 = std::max(xClip0, PixelEdge(left));
    const int x1 = std::min(xClip1, PixelEdge(right));
    if (x0 >= x1) continue;
    // Where the row crosses the diagonal from corner 0 to corner 2; pixels on
    // the side of corner 1 take the lower triangle's map.
    int split = x1;
    const bool lowerFirst = sign * diagonal.y > 0.0f;
    if (diagonal.y != 0.0f) {
      const float crossing = corners[0].x + (centreY - corners[0].y) * diagonal.x / diagonal.y;
      split = std::clamp(PixelEdge(crossing), x0, x1);
    } else {
      const bool below = sign * Cross(diagonal, Vec2{0.0f, centreY} - corners[0]) <= 0.0f;
      split = below == lowerFirst ? x1 : x0;
    }
    const AffineUv& first = lowerFirst ? lower : upper;
    const AffineUv& second = lowerFirst ? upper : lower;
    // The surface stores its top row first, so y = 0 lands on row height - 1.
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(target.height - 1 - y) * target.stride;
    const float startX = static_cast<float>(x0) + 0.5f;
    const float splitX = static_cast<float>(split) + 0.5f;
    DrawSpan(row, x0, split, first.At(startX, centreY), first.perX, source, filter, tinted);
    DrawSpan(row, split, x1, second.At(splitX, centreY), second.perX, source, filter, tinted);
  }
}

}  // namespace eng
