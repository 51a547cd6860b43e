// Small value types shared by every engine module: vectors, colours and rectangles.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

// Plain value types with constexpr arithmetic, used by copy and without hidden state. Operators
// work component by component and equality compares floats exactly, so results that differ by
// rounding are unequal. Nothing is range-checked: dividing by zero, or colours beyond 1, pass
// straight through, and callers clamp where they need to.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  // Component-wise product.
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vec2 does not silently become a Vec3 with z at 0.
  constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
};

// Colour with components from 0 to 1, alpha last.
struct Color {
  // The default is opaque white, which leaves a colour unchanged when multiplied with it.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  // From 8-bit components, as colours are usually written down.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // Divides by 255 so that both ends are exact: 0 gives 0, 255 gives 1, and 51 gives about 0.2.
    // Values outside 0 to 255 are not clamped.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x and y are the lower-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside.
  constexpr bool Contains(Vec2 p) const {
    // With both edges included, a point on the border shared by two adjoining rectangles is inside
    // both. A negative width or height contains nothing.
    return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// The smallest axis-aligned rectangle holding four corners (of a turned or flipped quad).
constexpr Rect BoundsOfCorners(const std::array<Vec2, 4>& corners) {
  // Starts from a real corner rather than zero, so a quad far from the origin does not get
  // stretched to include it. Corners (3,1), (0,4), (-2,2) and (1,-1) give x -2, y -1, width 5 and
  // height 5, in whatever order they come.
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
// Alpha is blended on its own like the other components; the colours are not weighted by it.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Limits v to 0 to 1: 1.5 becomes 1 and -0.2 becomes 0. Apply it to t before Lerp where overshoot
// is unwanted.
constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace eng
