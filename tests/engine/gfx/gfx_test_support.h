// Helpers shared by the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/gfx/font_registry.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text_layout.h"

namespace eng::test {

// Channels may differ by `tolerance`: SDL blends with 8-bit arithmetic.
inline ::testing::AssertionResult PixelNear(const Image& frame, int x, int y, Rgba8 expected,
                                            int tolerance = 1) {
  const Rgba8 got = frame.GetPixel(x, y);
  const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b) &&
      near(got.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << ","
         << int(got.b) << "," << int(got.a) << ", expected " << int(expected.r) << ","
         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a);
}

// A Latin-only font (fonts-dejavu-core): it lacks Hangul and kana.
inline constexpr const char* kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The system CJK fonts, loaded once per test program; null if they cannot be.
inline FontRegistry* SharedCjkFonts() {
  static const std::unique_ptr<FontRegistry> fonts = [] {
    auto registry = std::make_unique<FontRegistry>();
    if (Status registered = registry->RegisterCjkCollection(std::string(kSystemCjkFontPath));
        !registered) {
      ADD_FAILURE() << registered.error().message;
      registry.reset();
    }
    return registry;
  }();
  return fonts.get();
}

// The strongest coverage inside the glyph's part of its atlas page.
inline int MaxCoverage(const GlyphQuad& quad) {
  const Image& page = quad.page->Pixels();
  const int x0 = static_cast<int>(quad.uv.x * static_cast<float>(page.Width()) + 0.5f);
  const int y0 = static_cast<int>(quad.uv.y * static_cast<float>(page.Height()) + 0.5f);
  const int x1 = static_cast<int>(quad.uv.xMax() * static_cast<float>(page.Width()) + 0.5f);
  const int y1 = static_cast<int>(quad.uv.yMax() * static_cast<float>(page.Height()) + 0.5f);
  int best = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) best = std::max(best, static_cast<int>(page.GetPixel(x, y).a));
  }
  return best;
}

}  // namespace eng::test
