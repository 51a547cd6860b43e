/*
 * Paints shapes on straight-alpha pictures one pixel at a time. A pixel's coverage comes either
 * from the signed distance at its centre or from a count of sample points inside the shape, and
 * Over blends the colour in by that share. Since each fill reads back what is already there, the
 * order of calls is the order of the layers. The distance functions keep no state, so callers can
 * combine their results with abs and max.
 */
#include "tools/content_builder/kit/paint.h"

#include <algorithm>
#include <cmath>

namespace content::kit {
namespace {

// Falls from 1 at half a pixel inside the edge to 0 at half a pixel outside; an edge through the
// pixel's centre gives 0.5.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Centre(int i) { return static_cast<float>(i) + 0.5f; }

}  // namespace

eng::Rgba8 Over(eng::Rgba8 destination, eng::Color source, float coverage) {
  const eng::Color d = eng::ToColor(destination);
  const float sa = std::clamp(source.a * coverage, 0.0f, 1.0f);
  const float outA = sa + d.a * (1.0f - sa);
  // Both layers are fully transparent here, and the division in `mix` would be by zero.
  if (outA <= 0.0f) return {};
  // Weights each colour by the alpha it contributes, then divides by the total to return to
  // straight alpha. White at half coverage over an empty pixel gives 0.5 / 0.5 = 1, so soft edges
  // stay white instead of turning grey.
  const auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / outA; };
  return eng::ToRgba8({mix(source.r, d.r), mix(source.g, d.g), mix(source.b, d.b), outA});
}

void FillDistanceShaded(eng::Image& image, const DistanceField& shape,
                        const std::function<eng::Color(float x, float y)>& shade) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const float cover = Coverage(shape(Centre(x), Centre(y)));
      // Uncovered pixels are left untouched, and `shade` is never called for them.
      if (cover <= 0.0f) continue;
      image.SetPixel(x, y, Over(image.GetPixel(x, y), shade(Centre(x), Centre(y)), cover));
    }
}

void FillDistance(eng::Image& image, const DistanceField& shape, eng::Color color) {
  FillDistanceShaded(image, shape, [color](float, float) { return color; });
}

void FillSampled(eng::Image& image, const InsideTest& inside, eng::Color color) {
  constexpr int kSamples = 4;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      int hits = 0;
      // Tests the middles of a 4 x 4 grid in the pixel, at offsets 0.125 to 0.875; 4 hits of 16
      // give a coverage of 0.25.
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                         static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples)
                      ? 1
                      : 0;
      if (hits == 0) continue;
      image.SetPixel(x, y, Over(image.GetPixel(x, y), color, static_cast<float>(hits) / (kSamples * kSamples)));
    }
}

void Composite(eng::Image& image, const eng::Image& source, int x0, int y0, eng::Color tint) {
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x) {
      const eng::Color s = eng::ToColor(source.GetPixel(x, y)) * tint;
      if (s.a <= 0.0f || !image.Contains(x0 + x, y0 + y)) continue;
      // The tinted alpha is passed as coverage with an opaque colour, so it counts once. Parts of
      // the source outside the image were skipped above.
      image.SetPixel(x0 + x, y0 + y, Over(image.GetPixel(x0 + x, y0 + y), {s.r, s.g, s.b, 1.0f}, s.a));
    }
}

float RoundedRectDistance(float x, float y, eng::Vec2 centre, eng::Vec2 halfSize, float radius) {
  // A radius larger than a half side would turn the inner rectangle inside out.
  radius = std::min({radius, halfSize.x, halfSize.y});
  const float qx = std::abs(x - centre.x) - (halfSize.x - radius);
  const float qy = std::abs(y - centre.y) - (halfSize.y - radius);
  // Measures from an inner rectangle smaller by the radius, then subtracts the radius. With half
  // sizes 10 and radius 4, a point 10 to the right of the centre has qx = 4 and qy = -6, giving 4
  // - 4 = 0: on the edge.
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float CircleDistance(float x, float y, eng::Vec2 centre, float radius) {
  return std::hypot(x - centre.x, y - centre.y) - radius;
}

float RingDistance(float x, float y, eng::Vec2 centre, float radius, float lineWidth) {
  return std::abs(CircleDistance(x, y, centre, radius)) - lineWidth * 0.5f;
}

eng::Image Downsample(const eng::Image& image, int factor) {
  if (factor <= 1) return image;
  // Integer division drops leftover pixels at the far edges: 10 columns by a factor of 4 give 2.
  eng::Image out(image.Width() / factor, image.Height() / factor);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      // Premultiplied averaging, so transparent pixels do not darken the edges.
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          const eng::Color c = eng::ToColor(image.GetPixel(x * factor + dx, y * factor + dy));
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      if (a <= 0.0f) continue;
      const float n = static_cast<float>(factor * factor);
      // Colour is divided by the summed alpha but alpha by the pixel count: one opaque white pixel
      // among four gives white at 0.25.
      out.SetPixel(x, y, eng::ToRgba8({r / a, g / a, b / a, a / n}));
    }
  return out;
}

}  // namespace content::kit
