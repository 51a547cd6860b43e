/*
 * Draws the small widget pictures in memory from distance formulas, with no image files. Each
 * picture function turns canvas units into whole pixels, works out its geometry in those pixels
 * and hands Paint a list of layers, bottom one first. A layer answers with a colour for one point:
 * its shape's signed distance goes through Coverage and becomes alpha. Paint blends the answers
 * pixel by pixel. Nothing is kept between calls.
 */
#include "scenes/setting_toggle_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace scenes::setting_art {
namespace {

constexpr eng::Color kOffTrack = eng::Color::FromBytes(206, 204, 214);
constexpr eng::Color kKnob = eng::Color::FromBytes(255, 255, 255);
constexpr eng::Color kKnobEdge = eng::Color::FromBytes(150, 146, 162);

// Clamps before scaling, so a value just outside 0..1 can't wrap round in the byte; 0.5 gives 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Source-over of straight-alpha colours.
eng::Color Over(eng::Color top, eng::Color bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  // Two clear colours leave nothing to divide by below.
  if (a <= 0) return eng::Color::Clear();
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// Coverage of a shape given by its signed distance (negative inside), one pixel soft.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Measures to the nearest point of the centre line from `left` to `right`. std::clamp needs left
// <= right, which the callers keep as long as the picture is at least as wide as it is high.
float Capsule(float x, float y, float left, float right, float cy, float r) {
  const float px = std::clamp(x, left, right);
  return std::hypot(x - px, y - cy) - r;
}

using Layer = std::function<eng::Color(float x, float y)>;

eng::Image Paint(int width, int height, const std::vector<Layer>& layers) {
  eng::Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Samples at the pixel's centre, so shapes placed symmetrically in the picture come out
      // symmetric.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      eng::Color c = eng::Color::Clear();
      for (const Layer& layer : layers) c = Over(layer(px, py), c);
      image.SetPixel(x, y, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
  return image;
}

eng::Color WithCoverage(eng::Color color, float coverage) { return {color.r, color.g, color.b, color.a * coverage}; }

}  // namespace

int PixelsFor(float units, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

eng::Image SwitchPicture(bool on, eng::Color onColor, float pixelsPerUnit) {
  const int w = PixelsFor(kSwitchUnits.x, pixelsPerUnit), h = PixelsFor(kSwitchUnits.y, pixelsPerUnit);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // One pixel stays free around the pill so its soft edge isn't cut off. At one pixel per unit the
  // switch is 92 x 48: r is 23, the knob's radius 18.2 and its centre at x = 68 when on, 24 when
  // off.
  const float r = fh * 0.5f - 1.0f, cy = fh * 0.5f;
  const float knobR = r - fh * 0.1f;
  const float knobX = on ? fw - 1.0f - r : 1.0f + r;
  const eng::Color track = on ? onColor : kOffTrack;
  return Paint(w, h, {
      [=](float x, float y) { return WithCoverage(track, Coverage(Capsule(x, y, 1 + r, fw - 1 - r, cy, r))); },
      [=](float x, float y) { return WithCoverage(kKnobEdge, Coverage(Circle(x, y, knobX, cy, knobR + 1.5f)) * 0.35f); },
      [=](float x, float y) { return WithCoverage(kKnob, Coverage(Circle(x, y, knobX, cy, knobR))); },
  });
}

eng::Image TrackPicture(bool on, eng::Color onColor, float pixelsPerUnit) {
  const int w = PixelsFor(kTrackUnits.x, pixelsPerUnit), h = PixelsFor(kTrackUnits.y, pixelsPerUnit);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float r = fh * 0.5f - 1.0f, cy = fh * 0.5f;
  if (on)
    return Paint(w, h, {[=](float x, float y) { return WithCoverage(onColor, Coverage(Capsule(x, y, 1 + r, fw - 1 - r, cy, r))); }});
  const float ring = std::max(2.0f, pixelsPerUnit * 3.0f);
  return Paint(w, h, {[=](float x, float y) {
    // Taking abs() of the distance to a middle line and subtracting half the width turns a filled
    // shape into a band. At one pixel per unit r is 23 and ring 3, so the band runs from 20 to 23
    // and its outer edge matches the filled pill.
    const float d = std::abs(Capsule(x, y, 1 + r, fw - 1 - r, cy, r - ring * 0.5f)) - ring * 0.5f;
    return WithCoverage(kOffTrack, Coverage(d));
  }});
}

eng::Image RingPicture(bool on, eng::Color ink, float pixelsPerUnit) {
  const int s = PixelsFor(kChipUnits, pixelsPerUnit);
  const float c = static_cast<float>(s) * 0.5f, r = c - 1.0f;
  // The ring grows inwards from the same outer radius, so choosing a colour doesn't change the
  // picture's size: at one pixel per unit it covers radii 22 to 27 when on and 25 to 27 when off.
  const float ring = pixelsPerUnit * (on ? 5.0f : 2.0f);
  const eng::Color color = on ? ink : WithCoverage(ink, 0.25f);
  return Paint(s, s, {[=](float x, float y) {
    const float d = std::abs(Circle(x, y, c, c, r - ring * 0.5f)) - ring * 0.5f;
    return WithCoverage(color, Coverage(d));
  }});
}

}  // namespace scenes::setting_art
