// The rulers of a zoomed board as the player pans it: every tag stands beside the cells, on
// the clue strip of its axis, and whole, never cut at the strip's ends.
#include <string>

#include <gtest/gtest.h>

#include "tests/launcher/built_stages.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;

TEST(RulerTest, TagsStayWholeBesideTheCellsWhileTheZoomedBoardPans) {
  std::string key;
  for (const BuiltStage& stage : LoadBuiltStages())
    if (stage.width == 25 && stage.height == 25 && key.empty()) key = stage.key;
  ASSERT_FALSE(key.empty());
  // Zoomed in twice round the board's middle, then panned a few pixels at a time so lines
  // 10 and 15 pass the strips' ends.
  std::string script = "wait 3\nstate board.json\nwheel 324 432 6\nframes 20\nstate s0.json\n";
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    script += "mdrag 324 432 " + std::to_string(324 + 14) + " " + std::to_string(432 + 14) + " 0.05\nframes 3\nstate s" +
              std::to_string(i) + ".json\n";
  }
  script += "quit\n";
  TempFolder work;
  const GameRun run = RunGridlo(work, script, {"--stage", key, "--window", "540x960"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The board's visible area, as it is before the zoom.
  const auto board = nlohmann::json::parse(work.Read("board.json"))["game"]["board"]["rect"];
  const float bx = board["x"], by = board["y"], bw = board["width"], bh = board["height"];
  int tagsSeen = 0;
  for (int i = 0; i <= steps; ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const auto state = nlohmann::json::parse(work.Read("s" + std::to_string(i) + ".json"));
    ASSERT_GT(state["game"]["board"]["zoom"].get<float>(), 1.5f);
    for (const auto& text : state["texts"]) {
      if (text["name"] != "Text") continue;
      const std::string value = text["text"];
      if (value != "5" && value != "10" && value != "15" && value != "20") continue;
      const float x = text["rect"]["x"], y = text["rect"]["y"], w = text["rect"]["width"], h = text["rect"]["height"];
      ++tagsSeen;
      const bool beside = x + w <= bx + 0.5f || y + h <= by + 0.5f;
      EXPECT_TRUE(beside) << value << " at " << text["rect"].dump() << " covers cells";
      if (x + w <= bx + 0.5f) {  // a row tag, left of the board: whole within the board's height
        EXPECT_GE(x, -0.5f) << value;
        EXPECT_GE(y, by - 0.5f) << value;
        EXPECT_LE(y + h, by + bh + 0.5f) << value;
      } else {  // a column tag, above the board: whole within its width
        EXPECT_GE(x, bx - 0.5f) << value;
        EXPECT_LE(x + w, bx + bw + 0.5f) << value;
      }
    }
  }
  EXPECT_GT(tagsSeen, 2 * (steps + 1)) << "the rulers showed";
}

}  // namespace
}  // namespace gridlo::testing
