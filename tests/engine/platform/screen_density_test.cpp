#include "engine/platform/screen_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace eng {
namespace {

TEST(ScreenDensityTest, TheOptionFirstThenHeadlessBaselineThenTheDisplaysBelievableDensity) {
  struct Case {
    std::optional<float> option;
    bool headless;
    std::optional<float> reported;
    float expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {400.0f, true, std::nullopt, 400.0f},  // the option wins headless
      {400.0f, false, 96.0f, 400.0f},        // and over the display
      {std::nullopt, true, 420.0f, 160.0f},  // headless ignores the machine it runs on
      {std::nullopt, false, 96.0f, 96.0f},
      {std::nullopt, false, 420.0f, 420.0f},
      {std::nullopt, false, std::nullopt, 160.0f},  // nothing reported
      {std::nullopt, false, 0.0f, 160.0f},
      {std::nullopt, false, 3.8f, 160.0f},     // inches taken for millimetres
      {std::nullopt, false, 25000.0f, 160.0f},
      {std::nullopt, false, nan, 160.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported ? *c.reported : -1.0f);
    EXPECT_EQ(ChooseScreenDpi(c.option, c.headless, c.reported), c.expected);
  }
}

}  // namespace
}  // namespace eng
