/*
 * Draws each interface picture in pixel coordinates with y up, by handing distance fields and
 * inside tests to the painters of paint.h. Sizes in canvas units become pixels first, then layers
 * are painted from back to front on an empty image, which is moved into the returned Art.
 * Stretchable pieces are two borders plus kMiddle across, so their corners lie wholly inside the
 * borders. The functions share no state; StageFace starts from the picture WindowFace returns.
 */
#include "tools/content_builder/kit/kit_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/content_builder/kit/paint.h"

namespace content::kit {
namespace {

using eng::Color;
using eng::Vec2;

constexpr float kScale = static_cast<float>(kArtScale);

// Rounds to the nearest whole pixel, since image sides and borders must be whole: 2.5 units are
// 7.5 pixels and become 8.
int Px(float units) { return static_cast<int>(std::lround(units * kScale)); }

// Room for the stretchable middle of a 9-sliced picture.
constexpr int kMiddle = 4;

Vec2 CentreOf(const eng::Image& image) {
  return {static_cast<float>(image.Width()) * 0.5f, static_cast<float>(image.Height()) * 0.5f};
}

eng::SpriteBorder Uniform(float px) { return {px, px, px, px}; }

// Smoothstep: flat at both ends, so a fade starts and stops without a visible crease. The clamp
// makes it usable with distances below zero or past the end; 0.25 gives about 0.16 and 0.5 gives
// 0.5.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Two copies of one rounded rectangle, the upper shifted up by the lip, so the lower shows only
// along the bottom. ButtonFace(16, 4) has r = 48 and lip = 12: the image is 100 x 112, the lip
// shape covers y 0 to 100 and the face y 12 to 112.
Art ButtonFace(float radiusUnits, float lipUnits) {
  const int r = Px(radiusUnits), lip = Px(lipUnits);
  const int side = 2 * r + kMiddle;
  eng::Image image(side, side + lip);
  const float w = static_cast<float>(side);
  const float h = static_cast<float>(side + lip);
  // The lip: the whole shape in a darker grey, showing below the face.
  FillDistance(image, [&](float x, float y) { return RoundedRectDistance(x, y, {w / 2, (h - lip) / 2}, {w / 2, (h - lip) / 2}, static_cast<float>(r)); },
               Color::FromBytes(190, 190, 196));
  // The face, lit from above.
  const float faceBottom = static_cast<float>(lip);
  FillDistanceShaded(
      image,
      [&](float x, float y) {
        return RoundedRectDistance(x, y, {w / 2, (h + faceBottom) / 2}, {w / 2, (h - faceBottom) / 2}, static_cast<float>(r));
      },
      [&](float, float y) {
        // Runs from 0 at the face's bottom to 1 at its top, so the grey rises from 0.90 to 1.0.
        const float t = (y - faceBottom) / (h - faceBottom);
        const float v = 0.90f + 0.10f * t;
        return Color{v, v, v, 1.0f};
      });
  // A thin highlight under the top edge.
  FillDistance(image, [&](float x, float y) {
    const float d = RoundedRectDistance(x, y, {w / 2, (h + faceBottom) / 2}, {w / 2, (h - faceBottom) / 2}, static_cast<float>(r));
    // The first term is a band one unit thick, from 3 to 6 pixels inside the edge. The second is
    // negative only in the top 6 units; taking the larger keeps the overlap of the two, so the
    // band does not run down the sides.
    return std::max(std::abs(d + kScale * 1.5f) - kScale * 0.5f, (h - kScale * 6.0f) - y);
  }, Color{1, 1, 1, 0.8f});
  // The second border includes the lip, because the lower corners begin that much higher. For
  // ButtonFace(16, 4) the vertical borders are 60 and 48, which leaves the 4 middle rows of 112.
  return {std::move(image), {static_cast<float>(r), static_cast<float>(r + lip), static_cast<float>(r), static_cast<float>(r)}};
}

Art WindowFace(float radiusUnits) {
  const int r = Px(radiusUnits);
  const int side = 2 * r + kMiddle;
  eng::Image image(side, side);
  const Vec2 c = CentreOf(image);
  FillDistance(image, [&](float x, float y) { return RoundedRectDistance(x, y, c, c, static_cast<float>(r)); },
               Color::FromBytes(222, 220, 230));
  // Half size and radius shrink by the same unit, which keeps the grey outline equally thick
  // around the corners.
  FillDistance(image, [&](float x, float y) { return RoundedRectDistance(x, y, c, c - Vec2{kScale, kScale}, static_cast<float>(r) - kScale); },
               Color::White());
  return {std::move(image), Uniform(static_cast<float>(r))};
}

Art OutlineFrame(float radiusUnits, float lineUnits) {
  const int r = Px(radiusUnits);
  const int side = 2 * r + kMiddle;
  eng::Image image(side, side);
  const Vec2 c = CentreOf(image);
  const float line = lineUnits * kScale;
  FillDistance(image, [&](float x, float y) {
    const float d = RoundedRectDistance(x, y, c, c, static_cast<float>(r));
    // Keeps points inside the shape but less than `line` from its edge. With a 9-pixel line, d =
    // -4 gives -4 and is painted, while d = -12 gives 3 and stays clear. The line grows inwards,
    // so the image's edge never cuts it.
    return std::max(d, -(d + line));
  }, Color::White());
  return {std::move(image), Uniform(static_cast<float>(r))};
}

// Fades outwards from an opaque square of kMiddle pixels. A spread of 24 units is 72 pixels:
// halfway out, at d = 36, t is 0.5 and the alpha 0.25.
Art SoftGlow(float spreadUnits) {
  const int spread = Px(spreadUnits);
  const int side = 2 * spread + kMiddle;
  eng::Image image(side, side);
  const Vec2 c = CentreOf(image);
  const float core = static_cast<float>(kMiddle) * 0.5f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Pixels are written directly here, so the half-pixel step to the centre, which the fill
      // helpers make themselves, has to be added.
      const float d = RoundedRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, c, {core, core}, 0.0f);
      const float t = 1.0f - Smooth(d / static_cast<float>(spread));
      if (t > 0.0f) image.SetPixel(x, y, eng::ToRgba8({1, 1, 1, t * t}));
    }
  return {std::move(image), Uniform(static_cast<float>(spread))};
}

Art PageDot(bool on, float diameterUnits) {
  // The two extra pixels leave a one-pixel margin around the disc for its soft edge.
  const int side = Px(diameterUnits) + 2;
  eng::Image image(side, side);
  const Vec2 c = CentreOf(image);
  const float radius = static_cast<float>(side - 2) * 0.5f;
  if (on) {
    FillDistance(image, [&](float x, float y) { return CircleDistance(x, y, c, radius); }, Color::White());
  } else {
    const float line = kScale * 2.0f;
    // The ring's outer edge stays one unit inside the filled dot's. At 18 units the disc has
    // radius 27, and the ring covers radii 18 to 24.
    FillDistance(image, [&](float x, float y) { return RingDistance(x, y, c, radius - line * 0.5f - kScale, line); }, Color::White());
  }
  return {std::move(image), {}};
}

namespace {

// The classic heart curve, tip down, in units where the heart spans about [-1, 1].
bool InHeartShape(float u, float v) {
  // The factor 1.2 fits the curve into the unit range, and the offset lowers it to centre it: the
  // tip, at y = -1, lands at v = -0.93.
  const float x = u * 1.2f, y = v * 1.2f + 0.12f;
  const float a = x * x + y * y - 1.0f;
  return a * a * a - x * x * y * y * y < 0.0f;
}

}  // namespace

Art Heart(bool full, float sideUnits) {
  const int side = Px(sideUnits);
  eng::Image image(side, side);
  const float half = static_cast<float>(side) * 0.5f;
  // Maps a pixel position to the curve's units around the image's middle. A smaller `shrink` gives
  // a smaller heart, so nested calls leave a rim of the colour painted before.
  const auto unit = [half](float x, float y, float shrink) {
    return InHeartShape((x - half) / (half * shrink), (y - half) / (half * shrink));
  };
  if (full) {
    FillSampled(image, [&](float x, float y) { return unit(x, y, 0.98f); }, Color::FromBytes(214, 54, 78));
    // Adding to y before the mapping moves the lighter heart down, so the dark rim is thicker at
    // the top than at the tip.
    FillSampled(image, [&](float x, float y) { return unit(x, y + half * 0.08f, 0.86f); }, Color::FromBytes(255, 92, 112));
    // The shine on the upper left lobe.
    const Vec2 shine{half * 0.56f, half * 1.48f};
    FillDistance(image, [&](float x, float y) { return CircleDistance(x, y, shine, half * 0.14f); }, Color{1, 1, 1, 0.75f});
  } else {
    FillSampled(image, [&](float x, float y) { return unit(x, y, 0.98f); }, Color::FromBytes(170, 168, 182));
    FillSampled(image, [&](float x, float y) { return unit(x, y, 0.78f); }, Color::FromBytes(236, 234, 242));
  }
  return {std::move(image), {}};
}

Art StarSpark(float sideUnits) {
  const int side = Px(sideUnits);
  eng::Image image(side, side);
  const Vec2 c = CentreOf(image);
  const float half = static_cast<float>(side) * 0.5f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Scaled so that 1 is the distance to the middle of a side; the halo reaches zero there and
      // the image's corners stay clear.
      const float d = std::hypot(static_cast<float>(x) + 0.5f - c.x, static_cast<float>(y) + 0.5f - c.y) / half;
      const float halo = 0.55f * std::pow(std::max(0.0f, 1.0f - d), 3.0f);
      // This overwrites the pixel instead of blending, so the halo has to be drawn before the
      // star.
      if (halo > 0.0f) image.SetPixel(x, y, eng::ToRgba8({1, 1, 1, halo}));
    }
  // Four points: an astroid, |u|^p + |v|^p < 1 with p below 1.
  FillSampled(image, [&](float x, float y) {
    // The absolute values fold all four quarters into one. Along an axis the star reaches 0.95 of
    // the half side, but on a diagonal u = v must be below 0.25, which pinches the shape into
    // points.
    const float u = std::abs(x - c.x) / (half * 0.95f), v = std::abs(y - c.y) / (half * 0.95f);
    return std::pow(u, 0.5f) + std::pow(v, 0.5f) < 1.0f;
  }, Color::White());
  return {std::move(image), {}};
}

Art BurstRing(float sideUnits, float lineUnits) {
  const int side = Px(sideUnits);
  eng::Image image(side, side);
  const Vec2 c = CentreOf(image);
  const float line = lineUnits * kScale;
  const float radius = static_cast<float>(side) * 0.5f - line * 0.5f - 1.0f;
  FillDistance(image, [&](float x, float y) { return RingDistance(x, y, c, radius, line); }, Color::White());
  // A faint fill inside so the burst reads as a wave, not only a line.
  FillDistance(image, [&](float x, float y) { return CircleDistance(x, y, c, radius); }, Color{1, 1, 1, 0.18f});
  return {std::move(image), {}};
}

Art StageFace(float radiusUnits) {
  Art face = WindowFace(radiusUnits);
  eng::Image& image = face.image;
  // WindowFace stores its corner radius in pixels as the border, so it is read back from there: 36
  // for 12 units.
  const int r = static_cast<int>(face.border.left);
  // A dotted inner rule around the middle hints at the grid to come.
  const Vec2 c = CentreOf(image);
  const float inset = kScale * 6.0f;
  FillDistance(image, [&](float x, float y) {
    // Shrinking the radius with the size keeps the corners concentric with the face's. This needs
    // radiusUnits to be at least 6; for 12 the inner radius is 36 - 18 = 18 pixels.
    const float d = RoundedRectDistance(x, y, c, c - Vec2{inset, inset}, static_cast<float>(r) - inset);
    return std::abs(d) - kScale * 0.5f;
  }, Color::FromBytes(200, 206, 222));
  return face;
}

Art LockedCard(float sideUnits, const eng::Image& lockIcon) {
  const int side = Px(sideUnits);
  eng::Image image(side, side);
  const Vec2 c = CentreOf(image);
  const float radius = kScale * 14.0f;
  const auto card = [&](float x, float y) { return RoundedRectDistance(x, y, c, c, radius); };
  FillDistanceShaded(image, card, [&](float x, float y) {
    const float t = y / static_cast<float>(side);
    // x + y is constant along a diagonal, so this makes slanted stripes: in each 66 pixels of the
    // sum, the first 27 are lighter.
    const bool stripe = std::fmod(x + y, kScale * 22.0f) < kScale * 9.0f;
    const float v = 0.74f + 0.08f * t + (stripe ? 0.03f : 0.0f);
    return Color{v * 0.94f, v * 0.95f, v, 1.0f};
  });
  // A band two units wide, lying 6 to 12 pixels inside the card's edge and following its rounded
  // corners through the same distance function.
  FillDistance(image, [&](float x, float y) { return std::abs(card(x, y) + kScale * 3.0f) - kScale; },
               Color{1, 1, 1, 0.5f});
  // The lock in a soft round plate.
  FillDistance(image, [&](float x, float y) { return CircleDistance(x, y, c, static_cast<float>(side) * 0.26f); },
               Color{1, 1, 1, 0.55f});
  // Composite wants the bottom-left pixel, so half the icon's size is taken from the centre: a
  // 192-pixel icon on a 480-pixel card starts at 144.
  const int x0 = static_cast<int>(c.x) - lockIcon.Width() / 2, y0 = static_cast<int>(c.y) - lockIcon.Height() / 2;
  Composite(image, lockIcon, x0, y0, Color::FromBytes(110, 112, 134));
  return {std::move(image), {}};
}

}  // namespace content::kit
