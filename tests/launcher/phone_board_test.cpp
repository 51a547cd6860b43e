// The board on phone screens, played through the program: how far it zooms at the screen's
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/built_stages.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;
using nlohmann::json;

std::string FirstSquareStage(int side) {
  for (const BuiltStage& stage : LoadBuiltStages())
    if (stage.key != "0" && stage.width == side && stage.height == side) return stage.key;
  return "";
}

// The board's dump at zoom 1 and after the wheel zoomed it as far as it goes.
struct Zoomed {
  json unzoomed, atLimit;
};

Zoomed ZoomToTheLimit(const std::string& key, const std::vector<std::string>& options, const std::string& onBoard) {
  TempFolder work;
  std::vector<std::string> arguments = {"--stage", key};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const GameRun run = RunGridlo(
      work, "wait 3\nstate unzoomed.json\nwheel " + onBoard + " 40\nwait 0.5\nstate state.json\nquit\n", arguments);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const json unzoomed = json::parse(work.Read("unzoomed.json"), nullptr, false);
  return {unzoomed["game"]["board"], run.state["game"]["board"]};
}

TEST(PhoneBoardTest, AtTheZoomLimitACellIsAFingertipWideOnTheScreen) {
  struct Case {
    int side;
    std::vector<std::string> options;
    const char* onBoard;  // a point on the board, where the wheel turns
    float leastCellPixels;  // at the limit
    bool limitAboveDouble;
  };
  const Case cases[] = {
      // A 1080 x 2340 phone of about 400 dpi: 7 mm is 110 pixels, a 25 x 25 cell 32 unzoomed.
      {25, {"--window", "1080x2340", "--dpi", "400"}, "650 860", 110.0f, true},
      // 5 x 5 cells are far past 7 mm at double already: the limit stays 2.
      {5, {"--window", "1080x2340", "--dpi", "400"}, "650 860", 322.0f, false},
      // Headless without --dpi takes 160: 7 mm is 44 pixels.
      {25, {"--window", "540x960"}, "320 430", 44.0f, true},
  };
  for (const Case& c : cases) {
    const std::string key = FirstSquareStage(c.side);
    ASSERT_FALSE(key.empty()) << "no " << c.side << " x " << c.side << " stage";
    SCOPED_TRACE("stage " + key + " " + c.options[1]);
    const Zoomed zoomed = ZoomToTheLimit(key, c.options, c.onBoard);
    ASSERT_TRUE(zoomed.atLimit.is_object() && zoomed.unzoomed.is_object());
    const float maxZoom = zoomed.atLimit["maxZoom"];
    EXPECT_FLOAT_EQ(zoomed.unzoomed["zoom"].get<float>(), 1.0f);
    EXPECT_FLOAT_EQ(zoomed.atLimit["zoom"].get<float>(), maxZoom) << "the wheel stops at the limit";
    EXPECT_GE(zoomed.atLimit["cellPixels"].get<float>(), c.leastCellPixels);
    EXPECT_NEAR(zoomed.atLimit["cellPixels"].get<float>(), zoomed.unzoomed["cellPixels"].get<float>() * maxZoom, 0.05f);
    if (c.limitAboveDouble) EXPECT_GT(maxZoom, 2.0f);
    else EXPECT_FLOAT_EQ(maxZoom, 2.0f);
  }
}

}  // namespace
}  // namespace gridlo::testing
