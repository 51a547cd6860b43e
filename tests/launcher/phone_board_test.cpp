// The board on phone screens, played through the program: how far it zooms at the screen's
// density, and clue numbers that can be read there: apart from each other, and large when
// asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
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

// The on-screen heights of the clue numbers' boxes, smallest first.
std::vector<float> ClueNumberHeights(const json& state) {
  std::vector<float> heights;
  for (const auto& text : state["texts"])
    if (text["name"] == "Logic" && text["visible"].get<bool>()) heights.push_back(text["rect"]["height"]);
  std::sort(heights.begin(), heights.end());
  return heights;
}

TEST(PhoneBoardTest, LargeClueNumbersGrowWithTheZoomAndStayPutWhenOff) {
  const std::string key = FirstSquareStage(25);
  ASSERT_FALSE(key.empty());
  for (const bool large : {true, false}) {
    SCOPED_TRACE(large ? "large clue numbers" : "as they are");
    TempFolder work;
    const std::string toggle = large ? "tapobj SettingButton\nwait 0.6\ntapobj Toggle_UseLargeClues\n"
                                       "tapobj SettingCloseButton\nwait 0.6\n"
                                     : "";
    const GameRun run = RunGridlo(work,
                                  "wait 3\n" + toggle +
                                      "state unzoomed.json\nwheel 650 860 40\nwait 0.5\nstate state.json\nquit\n",
                                  {"--stage", key, "--window", "1080x2340", "--dpi", "400"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<float> before = ClueNumberHeights(json::parse(work.Read("unzoomed.json")));
    const std::vector<float> after = ClueNumberHeights(run.state);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    ASSERT_GT(run.state["game"]["board"]["zoom"].get<float>(), 3.0f);
    const float median = after[after.size() / 2];
    if (large) {
      EXPECT_GE(median, 2.0f * before.back()) << "most numbers at least double";
    } else {
      EXPECT_NEAR(after.front(), before.front(), 0.01f);
      EXPECT_NEAR(after.back(), before.back(), 0.01f);
    }
  }
}

// Digits drawn in the clue colours (white, yellow) against the strips' blues.
bool IsDigitInk(eng::Rgba8 pixel) { return pixel.r > 150; }

TEST(PhoneBoardTest, NeighbouringColumnCluesNeverTouch) {
  const std::string key = FirstSquareStage(25);
  ASSERT_FALSE(key.empty());
  TempFolder work;
  const GameRun run = RunGridlo(work, "wait 3\nshot board.png\nstate state.json\nquit\n",
                                {"--stage", key, "--window", "1080x2340", "--dpi", "400"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  auto shot = eng::LoadImageFile(work / "board.png");
  ASSERT_TRUE(shot.ok()) << shot.error().message;
  const eng::Image& picture = shot.value();
  const auto pixel = [&](int x, int yFromTop) { return picture.GetPixel(x, picture.Height() - 1 - yFromTop); };
  const json& board = run.state["game"]["board"];
  const float left = board["rect"]["x"], top = board["rect"]["y"];
  const float cell = board["cellPixels"];
  // The band of the lowest number of each column, the one nearest the board, above the
  // strip of page between the clues and the board.
  float lowestBox = 0;
  for (const auto& text : run.state["texts"])
    if (text["name"] == "Logic" && text["rect"]["y"].get<float>() + text["rect"]["height"].get<float>() <= top + 1)
      lowestBox = std::max(lowestBox, text["rect"]["y"].get<float>());
  const float boxTop = lowestBox, bandEnd = top - 6;
  int narrowest = 1 << 20;
  for (int boundary = 1; boundary < 25; ++boundary) {
    // Pixel columns near the boundary with no digit ink from top to bottom of the band.
    const int centre = static_cast<int>(left + cell * static_cast<float>(boundary));
    int clear = 0;
    for (int x = centre - static_cast<int>(cell / 3); x <= centre + static_cast<int>(cell / 3); ++x) {
      bool ink = false;
      for (int y = static_cast<int>(boxTop); y < static_cast<int>(bandEnd) && !ink; ++y) ink = IsDigitInk(pixel(x, y));
      if (!ink) ++clear;
    }
    narrowest = std::min(narrowest, clear);
    EXPECT_GE(clear, 3) << "between columns " << boundary - 1 << " and " << boundary;
  }
  RecordProperty("narrowestGapPixels", narrowest);
}

}  // namespace
}  // namespace gridlo::testing
