// The loupe as a player meets it: a finger held on a board of small cells brings it up
// beside the finger, lifting the finger puts it away, and a board of big cells never has it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/launcher/built_stages.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;

std::string SquareStage(int side) {
  for (const BuiltStage& stage : LoadBuiltStages())
    if (stage.key != "0" && stage.width == side && stage.height == side) return stage.key;
  return "";
}

struct Held {
  nlohmann::json down, up, board;
};

// A finger pressed on the middle of the board's third row from the top, moved two cells,
// dumped, then lifted.
Held HoldAFinger(const std::string& key, const std::string& window, const std::string& preferences = "",
                 const std::vector<std::string>& extra = {}) {
  TempFolder work;
  // A first run only to read where the board is.
  std::vector<std::string> options{"--stage", key, "--window", window};
  options.insert(options.end(), extra.begin(), extra.end());
  const GameRun first = RunGridlo(work, "wait 3\nstate state.json\nquit\n", options);
  EXPECT_EQ(first.exitCode, 0) << first.errors;
  const auto& board = first.state["game"]["board"];
  const float x = board["rect"]["x"].get<float>() + board["rect"]["width"].get<float>() * 0.5f;
  const float cell = board["rect"]["height"].get<float>() / board["height"].get<float>();
  const float y = board["rect"]["y"].get<float>() + cell * 2.5f;
  const auto at = [](float px, float py) { return std::to_string(static_cast<int>(px)) + " " + std::to_string(static_cast<int>(py)); };
  const std::string script = "wait 3\ndown 0 " + at(x, y) + "\nframes 2\nmove 0 " + at(x + 2 * cell, y) +
                             "\nframes 2\nstate down.json\nup 0 " + at(x + 2 * cell, y) + "\nframes 2\nstate up.json\nquit\n";
  TempFolder play;
  if (!preferences.empty()) {
    std::filesystem::create_directories(play / "data");
    std::ofstream(play / "data" / "preferences.json") << preferences;
  }
  const GameRun run = RunGridlo(play, script, options);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return {nlohmann::json::parse(std::ifstream(play / "down.json")), nlohmann::json::parse(std::ifstream(play / "up.json")),
          board};
}

TEST(LoupeTest, ShowsBesideTheFingerOnSmallCellsAndGoesWhenItLifts) {
  const std::string key = SquareStage(25);
  ASSERT_FALSE(key.empty());
  for (const char* window : {"540x960", "1080x2340"}) {
    SCOPED_TRACE(window);
    const Held held = HoldAFinger(key, window);
    const auto& loupe = held.down["game"]["board"]["loupe"];
    ASSERT_TRUE(loupe["showing"].get<bool>()) << loupe.dump();
    EXPECT_EQ(held.down["game"]["board"]["inputState"], "Touch");
    // Whole on the screen, and the finger not under it.
    const auto& rect = loupe["rect"];
    const float x = rect["x"], y = rect["y"], w = rect["width"], h = rect["height"];
    EXPECT_GE(x, 0.0f);
    EXPECT_GE(y, 0.0f);
    const int width = std::stoi(window), height = std::stoi(std::string(window).substr(std::string(window).find('x') + 1));
    EXPECT_LE(x + w, static_cast<float>(width) + 0.5f);
    EXPECT_LE(y + h, static_cast<float>(height) + 0.5f);
    const auto& board = held.board["rect"];
    const float cell = board["height"].get<float>() / 25.0f;
    const float fingerX = board["x"].get<float>() + board["width"].get<float>() * 0.5f + 2 * cell;
    const float fingerY = board["y"].get<float>() + cell * 2.5f;
    EXPECT_FALSE(fingerX >= x && fingerX <= x + w && fingerY >= y && fingerY <= y + h) << rect.dump();
    EXPECT_FALSE(held.up["game"]["board"]["loupe"]["showing"].get<bool>());
  }
}

TEST(LoupeTest, OnlyCellsNarrowerThanAFingertipOnTheScreenGetIt) {
  const struct {
    int side;
    const char* window;
    const char* dpi;
    bool showing;
  } cases[] = {
      {5, "540x960", "160", false},    // 80 px cells: a fingertip is 44
      {10, "1080x2340", "160", false},  // 81 px
      {10, "1080x2340", "400", true},   // the same 81 px on a phone, where a fingertip is 110
  };
  for (const auto& c : cases) {
    const std::string key = SquareStage(c.side);
    ASSERT_FALSE(key.empty());
    const Held held = HoldAFinger(key, c.window, "", {"--dpi", c.dpi});
    EXPECT_EQ(held.down["game"]["board"]["loupe"]["showing"].get<bool>(), c.showing)
        << c.side << " x " << c.side << " at " << c.window << ", " << c.dpi << " dpi";
  }
}

TEST(LoupeTest, NeverWhenTurnedOff) {
  const Held off = HoldAFinger(SquareStage(25), "540x960", R"({"UseLoupe": 0})");
  EXPECT_EQ(off.down["game"]["board"]["inputState"], "Touch");
  EXPECT_FALSE(off.down["game"]["board"]["loupe"]["showing"].get<bool>());
}

}  // namespace
}  // namespace gridlo::testing
