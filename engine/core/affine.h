// 2-D affine transform (scale, rotation, translation) used to place rectangles on screen.
#pragma once

#include <cmath>
#include <optional>

#include "engine/core/vec.h"

namespace eng {

struct Affine2 {
  // | a c tx |
  // | b d ty |
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 Rotation(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
            b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  // None when the transform squashes the plane (a zero scale).
  std::optional<Affine2> Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

}  // namespace eng
